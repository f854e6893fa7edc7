// The sample program of the frame tests.
#include "fwsample.rsc"
