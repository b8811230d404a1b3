/*
 * Gives a test's scale: 50 for the oral, otherwise 100.
 */
#include "school/suivi/EpreuveBrevet.h"

double BaremeEpreuveBrevet(TypeEpreuveBrevet AEpreuve) {
    return AEpreuve == tebExpOraleMaitriseLangue ? 50.0 : 100.0;
}
