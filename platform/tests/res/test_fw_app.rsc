// The sample program of the application tests.
#include "fwsample.rsc"
