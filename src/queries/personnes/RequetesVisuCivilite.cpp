#include "queries/personnes/RequetesVisuCivilite.h"

QString TRequetesVisuCivilite::StrCivilite(uint32_t ACivilite) const {
    const TypeCivilite *c = FCivilites.Get(ACivilite);
    return c ? c->Nom : QString();
}

QString TRequetesVisuCivilite::StrCiviliteLongue(uint32_t ACivilite) const {
    const TypeCivilite *c = FCivilites.Get(ACivilite);
    return c ? c->Libelle : QString();
}

QString TRequetesVisuCivilite::StrCiviliteSelonFormat(uint32_t ACivilite,
                                                      TypeFormatCivilite AFormat) const {
    switch (AFormat) {
    case FC_Court: return StrCivilite(ACivilite);
    case FC_Long: return StrCiviliteLongue(ACivilite);
    }
    return QString();
}

int32_t TRequetesVisuCivilite::SexeDeCivilite(uint32_t ACivilite) const {
    const TypeCivilite *c = FCivilites.Get(ACivilite);
    if (!c) return 0;
    switch (c->OrigineCreation) {
    case OCC_Pre_Monsieur: return 2;
    case OCC_Pre_Mademoiselle:
    case OCC_Pre_Madame: return 1;
    default: return 0;
    }
}
