// The sample program of the document tests.
#include "fwsample.rsc"
