/*
 * Builds the assignment modality table by handing its class name to the shared template.
 */
#include "school/personnels/ModaliteAffectation.h"

using namespace Qt::StringLiterals;

TXiModaliteAffectation_Base::TXiModaliteAffectation_Base()
    : TXiLibellePredefini(u"TXiModaliteAffectation"_s) {}
