#include "data/net/PersistanceBidonPourIdentsAuto.h"
