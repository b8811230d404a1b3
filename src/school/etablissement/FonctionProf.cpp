#include "school/etablissement/FonctionProf.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiFonctionProf_Base::TXiFonctionProf_Base() : TXiClientServeur(u"TXiFonctionProf"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

bool TXiFonctionProf::EstModifiable(uint32_t ANumero) const {
    return !FFonctionsProtegees.Contains(ANumero);
}

bool TXiFonctionProf::EstSupprimable(uint32_t ANumero) const {
    return !FFonctionsProtegees.Contains(ANumero);
}

uint32_t TXiFonctionProf::NumeroFonctionDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeFonctionProf::Libelle, ALibelle);
}
