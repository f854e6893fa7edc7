// The sample program of the printing and preview tests.
#include "fwsample.rsc"
