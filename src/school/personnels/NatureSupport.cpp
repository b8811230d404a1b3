/*
 * Builds the support nature table on the shared template and reads a label by row number.
 */
#include "school/personnels/NatureSupport.h"

using namespace Qt::StringLiterals;

TXiNatureSupport_Base::TXiNatureSupport_Base() : TXiLibellePredefini(u"TXiNatureSupport"_s) {}

QString TXiNatureSupport::GetLibelle(uint32_t ANumero) const {
    // Get gives null for an absent row, hence the test before reading Libelle.
    const TypeNatureSupport *r = Get(ANumero);
    return r ? r->Libelle : QString();
}
