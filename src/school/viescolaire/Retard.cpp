/*
 * Finds lateness rows through the indexes created in the constructor. A lookup gives an index its
 * key values, receives row numbers and reads the rows back with Get; range queries walk an index
 * from a starting key and stop at the first row past the range. The pupil-and-place index carries
 * a pupil's history, the last lateness and the comparisons between pupils at one place.
 */
#include "school/viescolaire/Retard.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/SMSType.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiRetard::TXiRetard(TXiEleve &AEleves, TXiLettreType &ALettresTypes, TXiMotifRetard &AMotifs,
                     TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                     TXiPunition &APunitions, TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiRetard"_s), FEleves(AEleves), FLettresTypes(ALettresTypes),
      FMotifs(AMotifs), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FPunitions(APunitions), FSMSTypes(ASMSTypes) {
    // Created with true, unlike the rest: NumeroRetardDEleveALaPlace expects a single row for a
    // pupil and a place. The field order matters too, since it groups a pupil's rows and sorts
    // them by place.
    FIndexElevePlace = CreerIndex(true, {u"NumeroEleve"_s, u"Place"_s});
    FIndexPlace = CreerIndex(false, {u"Place"_s});
    FIndexRecevablePlace = CreerIndex(false, {u"MotifRecevable"_s, u"Place"_s});
    FIndexReglePlace = CreerIndex(false, {u"Regle"_s, u"Place"_s});
    FIndexRecevableRegle = CreerIndex(false, {u"MotifRecevable"_s, u"Regle"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexLettreTypeEntreprise = CreerIndex(false, {u"NumeroLettreTypeEntreprise"_s});
    FIndexMotif = CreerIndex(false, {u"NumeroMotif"_s});
    FIndexMotifParent = CreerIndex(false, {u"NumeroMotifParent"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexPunition = CreerIndex(false, {u"NumeroPunition"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    FIndexSMSTypeEntreprise = CreerIndex(false, {u"NumeroSMSTypeEntreprise"_s});
    // These indexes begin with the fields that DeclarerReferencements declares, so the two lists
    // go together when a reference is added. Those led by Place, MotifRecevable or Regle are left
    // out, as none of these is a declared reference.
    for (auto *index : {FIndexElevePlace, FIndexLettreType, FIndexLettreTypeEntreprise, FIndexMotif,
                        FIndexMotifParent, FIndexIndividu, FIndexPunition, FIndexSMSType,
                        FIndexSMSTypeEntreprise})
        Referencements().ProposerIndex(*index);
}

void TXiRetard::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroLettreTypeEntreprise"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroMotif"_s}, &FMotifs, false);
    DeclarerReferencement({u"NumeroMotifParent"_s}, &FMotifs, false);
    DeclarerReferencement({u"NumeroPunition"_s}, &FPunitions, true);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
    DeclarerReferencement({u"NumeroSMSTypeEntreprise"_s}, &FSMSTypes, true);
    // The author is known by number and genre together, the same pair as in FIndexIndividu.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

void TXiRetard::ValeursParDefautDe(TypeRetard &ARecord) const {
    // Clearing comes first, or it would wipe the motive set next. Motive and parent motive start
    // out equal, so a new row has the same reference in both.
    ViderArticle(&ARecord);
    ARecord.NumeroMotif = FMotifs.NumeroMotifNonEncoreConnu();
    ARecord.NumeroMotifParent = ARecord.NumeroMotif;
}

// Both key fields are filled and the rest stays zero. A result of 0 means no lateness there, which
// RetardsDElevesALaPlace relies on.
uint32_t TXiRetard::NumeroRetardDEleveALaPlace(uint32_t AEleve, uint32_t APlace) const {
    TypeRetard cle{};
    cle.NumeroEleve = AEleve;
    cle.Place = APlace;
    return FIndexElevePlace->NumeroDeCle(&cle);
}

// Matches on the first index field alone, so the rows come in place order; DernierRetardDEleve
// depends on that order.
TCardinalDynArray TXiRetard::RetardsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexElevePlace, &TypeRetard::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiRetard::RetardsDeLettreType(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreType, &TypeRetard::NumeroLettreType, ALettreType);
}

TCardinalDynArray TXiRetard::RetardsDeLettreTypeEntreprise(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreTypeEntreprise, &TypeRetard::NumeroLettreTypeEntreprise,
                          ALettreType);
}

TCardinalDynArray TXiRetard::RetardsDeMotif(uint32_t AMotif) const {
    return NumerosDeChamp(*FIndexMotif, &TypeRetard::NumeroMotif, AMotif);
}

TCardinalDynArray TXiRetard::RetardsDePunition(uint32_t APunition) const {
    return NumerosDeChamp(*FIndexPunition, &TypeRetard::NumeroPunition, APunition);
}

TCardinalDynArray TXiRetard::RetardsDeSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeRetard::NumeroSMSType, ASMSType);
}

TCardinalDynArray TXiRetard::RetardsDeSMSTypeEntreprise(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSTypeEntreprise, &TypeRetard::NumeroSMSTypeEntreprise, ASMSType);
}

TCardinalDynArray TXiRetard::RetardsDAuteur(uint32_t AIndividu,
                                            TypeGenreIndividuAuteur AGenre) const {
    TypeRetard cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}

// Get can give null for an unknown number, so the field is read through ChampOu and not directly,
// as in the getters below.
uint32_t TXiRetard::GetPlace(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRetard::Place);
}

uint32_t TXiRetard::GetDuree(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRetard::Duree);
}

uint32_t TXiRetard::GetNumeroMotif(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRetard::NumeroMotif);
}

uint32_t TXiRetard::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRetard::NumeroEleve);
}

bool TXiRetard::GetRegle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRetard::Regle);
}

// The setting belongs to the motive, not to the lateness, so changing a motive's flag changes the
// answer for its rows. An unknown number gives false.
bool TXiRetard::EstNonComptabiliseBulletin(uint32_t ANumero) const {
    const TypeRetard *r = Get(ANumero);
    return r && FMotifs.GetNePasComptabiliserBulletin(r->NumeroMotif);
}

TCardinalDynArray TXiRetard::RetardsDEleveSelonRegle(uint32_t AEleve, bool ARegle) const {
    TCardinalDynArray resultat;
    for (const uint32_t n : RetardsDEleve(AEleve))
        if (Get(n)->Regle == ARegle) resultat.append(n);
    // The index gave place order; after sorting, the result is by row number and must not be read
    // as chronological.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

// Both ends are included. For a pupil late at places 12, 30 and 45, asking 20 to 40 starts the
// walk at 30 and stops at 45, giving one row; a start beyond the end gives none.
TCardinalDynArray TXiRetard::RetardsDEleveSurPlaces(uint32_t AEleve, uint32_t APlaceDebut,
                                                    uint32_t APlaceFin,
                                                    bool ASansNonComptabilises) const {
    TypeRetard cle{};
    cle.NumeroEleve = AEleve;
    cle.Place = APlaceDebut;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexElevePlace, &cle);
    while (p.Suivant()) {
        const TypeRetard &r = *Get(p.Numero);
        // The index goes on with another pupil's rows after this one's, so the pupil must be
        // tested as well as the place.
        if (r.NumeroEleve != AEleve || r.Place < APlaceDebut || r.Place > APlaceFin) break;
        if (ASansNonComptabilises && FMotifs.GetNePasComptabiliserBulletin(r.NumeroMotif)) continue;
        resultat.append(p.Numero);
    }
    return resultat;
}

// Walks the rows of all pupils in place order; starting at APlaceDebut leaves just the upper end
// to test.
TCardinalDynArray TXiRetard::RetardsSurPlaces(uint32_t APlaceDebut, uint32_t APlaceFin) const {
    TypeRetard cle{};
    cle.Place = APlaceDebut;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexPlace, &cle);
    while (p.Suivant()) {
        if (Get(p.Numero)->Place > APlaceFin) break;
        resultat.append(p.Numero);
    }
    return resultat;
}

// Last means the highest place, not the highest row number.
uint32_t TXiRetard::DernierRetardDEleve(uint32_t AEleve) const {
    const TCardinalDynArray retards = RetardsDEleve(AEleve);
    return retards.isEmpty() ? 0 : retards.last();
}

uint32_t TXiRetard::PlaceDernierRetardDEleve(uint32_t AEleve) const {
    return GetPlace(DernierRetardDEleve(AEleve));
}

TCardinalDynArray TXiRetard::RetardsDElevesALaPlace(const TCardinalDynArray &AEleves,
                                                    uint32_t APlace) const {
    TCardinalDynArray resultat;
    for (const uint32_t eleve : AEleves) {
        const uint32_t n = NumeroRetardDEleveALaPlace(eleve, APlace);
        // A pupil listed twice yields the same row, hence the search before appending.
        if (n != 0 && !resultat.contains(n)) resultat.append(n);
    }
    return resultat;
}

// Compares each pupil with the first. Durations 10 and 10 give true with 10; 10 and a pupil not
// late give false; nobody late gives true with 0, as does a shared value of 0.
bool TXiRetard::ValeurCommuneALaPlace(const TCardinalDynArray &AEleves, uint32_t APlace,
                                      uint32_t TypeRetard::*AChamp, uint32_t &AValeur) const {
    AValeur = 0;
    if (AEleves.isEmpty()) return false;
    // -1 for a pupil not late there.
    const auto valeur = [&](uint32_t AEleve) -> int64_t {
        // The signed 64-bit result holds any unsigned value beside -1, so a lateness whose field
        // is 0 stays different from no lateness.
        const TypeRetard *r = Get(NumeroRetardDEleveALaPlace(AEleve, APlace));
        return r ? int64_t(r->*AChamp) : -1;
    };
    const int64_t premiere = valeur(AEleves.first());
    for (const uint32_t eleve : AEleves)
        if (valeur(eleve) != premiere) return false;
    // Without this test, -1 would turn into 4294967295.
    if (premiere >= 1) AValeur = uint32_t(premiere);
    return true;
}

// The member pointer picks the field compared; an empty pupil list gives false and a motive of 0.
bool TXiRetard::MotifCommunALaPlace(const TCardinalDynArray &AEleves, uint32_t APlace,
                                    uint32_t &AMotif) const {
    return ValeurCommuneALaPlace(AEleves, APlace, &TypeRetard::NumeroMotif, AMotif);
}

bool TXiRetard::DureeCommuneALaPlace(const TCardinalDynArray &AEleves, uint32_t APlace,
                                     uint32_t &ADuree) const {
    return ValeurCommuneALaPlace(AEleves, APlace, &TypeRetard::Duree, ADuree);
}
