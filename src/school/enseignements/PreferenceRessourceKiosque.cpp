#include "school/enseignements/PreferenceRessourceKiosque.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
TypePreferenceRessourceKiosque
CleIndividuContexte(TypeGenreIndividuAuteur AGenreIndividu, uint32_t AIndividu,
                    TypeGenreContextePreferenceKiosque AGenreContexte, uint32_t AContexte) {
    TypePreferenceRessourceKiosque cle{};
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = AIndividu;
    cle.GenreContexte = AGenreContexte;
    cle.NumeroContexte = AContexte;
    return cle;
}
} // namespace

TXiPreferenceRessourceKiosque_Base::TXiPreferenceRessourceKiosque_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiRessourceNumeriqueKiosque &ARessources)
    : TXiClientServeur(u"TXiPreferenceRessourceKiosque"_s), FRessources(ARessources) {
    FIndexRessourceIndividuContexte =
        CreerIndex(true, {u"NumeroRessourceNumeriqueKiosque"_s, u"GenreIndividu"_s,
                          u"NumeroIndividu"_s, u"GenreContexte"_s, u"NumeroContexte"_s});
    FIndexIndividuContexte = CreerIndex(
        false, {u"GenreIndividu"_s, u"NumeroIndividu"_s, u"GenreContexte"_s, u"NumeroContexte"_s});
    FIndexContexte = CreerIndex(false, {u"GenreContexte"_s, u"NumeroContexte"_s});
    for (auto *index : {FIndexRessourceIndividuContexte, FIndexIndividuContexte, FIndexContexte})
        Referencements().ProposerIndex(*index);
}

void TXiPreferenceRessourceKiosque_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroRessourceNumeriqueKiosque"_s}, &FRessources, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreContextePreferenceKiosque>(), false,
                                  {u"NumeroContexte"_s}, u"GenreContexte"_s, true);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, false,
                            {GIA_Professeur});
}

uint32_t TXiPreferenceRessourceKiosque::NumeroPreference(
    uint32_t ARessourceNumerique, TypeGenreIndividuAuteur AGenreIndividu, uint32_t AIndividu,
    TypeGenreContextePreferenceKiosque AGenreContexte, uint32_t AContexte) const {
    TypePreferenceRessourceKiosque cle =
        CleIndividuContexte(AGenreIndividu, AIndividu, AGenreContexte, AContexte);
    cle.NumeroRessourceNumeriqueKiosque = ARessourceNumerique;
    return FIndexRessourceIndividuContexte->NumeroDeCle(&cle);
}

TCardinalDynArray TXiPreferenceRessourceKiosque::PreferencesDeIndividuDansContexte(
    TypeGenreIndividuAuteur AGenreIndividu, uint32_t AIndividu,
    TypeGenreContextePreferenceKiosque AGenreContexte, uint32_t AContexte) const {
    const TypePreferenceRessourceKiosque cle =
        CleIndividuContexte(AGenreIndividu, AIndividu, AGenreContexte, AContexte);
    return FIndexIndividuContexte->NumerosDeCle(&cle);
}

TCardinalDynArray TXiPreferenceRessourceKiosque::PreferencesDeContexte(
    TypeGenreContextePreferenceKiosque AGenreContexte, uint32_t AContexte) const {
    const TypePreferenceRessourceKiosque cle =
        CleIndividuContexte({}, 0, AGenreContexte, AContexte);
    return FIndexContexte->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiPreferenceRessourceKiosque::PreferencesDeProfesseur(uint32_t AProfesseur) const {
    const TypePreferenceRessourceKiosque cle =
        CleIndividuContexte(GIA_Professeur, AProfesseur, {}, 0);
    return FIndexIndividuContexte->NumerosDeCle(&cle, 2);
}

bool TXiPreferenceRessourceKiosque::EstStatutDefaut(uint32_t APreference) const {
    const TypePreferenceRessourceKiosque *r = Get(APreference);
    return r && r->Statut == GSPK_Defaut;
}
