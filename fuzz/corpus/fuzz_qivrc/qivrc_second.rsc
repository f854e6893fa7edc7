// A second module of the test program (module "qivrcsample2").
#include "ids.h"

strings {
    IDS_SHARED "second module"
    301        "only in the second module"
}
