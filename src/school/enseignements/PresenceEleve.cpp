#include "school/enseignements/PresenceEleve.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPresenceEleve_Base::TXiPresenceEleve_Base(TXiCours &ACours, TXiEleve &AEleves,
                                             TXiMatiere &AMatieres, TXiPersonnel &APersonnels,
                                             TXiProfesseur &AProfesseurs, TXiSalle &ASalles)
    : TXiClientServeur(u"TXiPresenceEleve"_s), FCours(ACours), FEleves(AEleves),
      FMatieres(AMatieres), FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FSalles(ASalles) {
    FIndexEleveDebut = CreerIndex(true, {u"NumeroEleve"_s, u"PlaceDebut"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s, u"PlaceDebut"_s});
    FIndexEleveFin = CreerIndex(false, {u"NumeroEleve"_s, u"PlaceFin"_s});
    FIndexFinEleve = CreerIndex(false, {u"PlaceFin"_s, u"NumeroEleve"_s});
    FIndexCours = CreerIndex(false, {u"NumeroCours"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    FIndexSalle = CreerIndex(false, {u"NumeroSalle"_s});
    Referencements().ProposerIndex(*FIndexCours);
    Referencements().ProposerIndex(*FIndexEleveDebut);
    Referencements().ProposerIndex(*FIndexMatiere);
    Referencements().ProposerIndex(*FIndexSalle);
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiPresenceEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroSalle"_s}, &FSalles, true);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, false);
}

uint32_t TXiPresenceEleve::NumeroPresenceEleve(uint32_t AEleve, int32_t APlaceDebut) const {
    TypePresenceEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.PlaceDebut = APlaceDebut;
    return FIndexEleveDebut->NumeroDeCle(&cle);
}

void TXiPresenceEleve::PresencesDuCours(TCardinalDynArray &ANumeros, uint32_t ACours) const {
    ANumeros = NumerosDeChamp(*FIndexCours, &TypePresenceEleve::NumeroCours, ACours);
}

void TXiPresenceEleve::PresencesDeLEleve(TCardinalDynArray &ANumeros, uint32_t AEleve) const {
    ANumeros = NumerosDeChamp(*FIndexEleveFin, &TypePresenceEleve::NumeroEleve, AEleve, 1);
}

void TXiPresenceEleve::PresencesDeLaMatiere(TCardinalDynArray &ANumeros, uint32_t AMatiere) const {
    ANumeros = NumerosDeChamp(*FIndexMatiere, &TypePresenceEleve::NumeroMatiere, AMatiere);
}

void TXiPresenceEleve::PresencesDeLIndividu(TCardinalDynArray &ANumeros, uint32_t AIndividu,
                                            TypeGenreIndividuAuteur AGenre) const {
    TypePresenceEleve cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    ANumeros = FIndexIndividu->NumerosDeCle(&cle, 2);
}

void TXiPresenceEleve::PresencesDeLaSalle(TCardinalDynArray &ANumeros, uint32_t ASalle) const {
    ANumeros = NumerosDeChamp(*FIndexSalle, &TypePresenceEleve::NumeroSalle, ASalle);
}

uint32_t TXiPresenceEleve::CoursDeLaPresence(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePresenceEleve::NumeroCours);
}

void TXiPresenceEleve::PresencesDeLElevePendantPlaces(TCardinalDynArray &ANumeros, uint32_t AEleve,
                                                      int32_t APlaceDebut,
                                                      int32_t APlaceFin) const {
    // The walk by last place cannot stop at the first row starting after the span: a row
    // ending later may start earlier (10-50 after 30-40 meets 20-25) when rows overlap.
    TypePresenceEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.PlaceFin = APlaceDebut;
    TypeEnsembleCardinal numeros;
    TParcoursIndex p;
    p.InitSurCle(*FIndexEleveFin, &cle);
    while (p.Suivant()) {
        const TypePresenceEleve &r = *Get(p.Numero);
        if (r.NumeroEleve != AEleve) break;
        if (r.PlaceDebut <= APlaceFin) numeros.Add(p.Numero);
    }
    ANumeros = numeros.Items();
}

void TXiPresenceEleve::ElevesDuCoursALaPlace(TCardinalDynArray &ANumeros, uint32_t ACours,
                                             int32_t APlace) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t n : NumerosDeChamp(*FIndexCours, &TypePresenceEleve::NumeroCours, ACours)) {
        const TypePresenceEleve &r = *Get(n);
        if (r.PlaceDebut <= APlace && APlace <= r.PlaceFin) eleves.Add(r.NumeroEleve);
    }
    ANumeros = eleves.Items();
}
