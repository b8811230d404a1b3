/*
 * Keeps the links between pupils and their guardians, with the legal rank and the information and
 * access flags carried by each link. Single-link lookups and lists read four indexes built by the
 * constructor; the later functions filter those lists to decide whom to summon, write to, give
 * access to or reach by SMS. The order of the index behind a list matters, since some functions
 * rely on it to drop duplicates or to present guardians. Addresses, telephone numbers and exit
 * dates are read from the pupil and guardian tables.
 */
#include "school/familles/RelationEleveResponsable.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationEleveResponsable;

TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base(TXiEleve &AEleves,
                                                                   TXiLienParente &ALiensParente,
                                                                   TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiRelationEleveResponsable"_s), FEleves(AEleves),
      FLiensParente(ALiensParente), FResponsables(AResponsables) {
    // Unique on the pair: a guardian is linked once at most to a given pupil, whatever the rank.
    FIndexEleveResponsable = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroResponsable"_s});
    // Groups the links of a guardian with pupils ascending, an order on which the duplicate tests
    // against r.last() depend.
    FIndexResponsableEleve = CreerIndex(false, {u"NumeroResponsable"_s, u"NumeroEleve"_s});
    // Uniqueness is decided record by record through ModeIndexResponsableLegal, instead of being
    // fixed for the whole index.
    FIndexEleveRang = CreerIndexAvecMode(AdapterModeIndex<TypeLien>(ModeIndexResponsableLegal),
                                         {u"NumeroEleve"_s, u"ResponsableLegal"_s});
    FIndexLienParente = CreerIndex(false, {u"NumeroLienParente"_s});
    Referencements().ProposerIndex(*FIndexEleveResponsable);
    Referencements().ProposerIndex(*FIndexResponsableEleve);
    Referencements().ProposerIndex(*FIndexLienParente);
}

void TXiRelationEleveResponsable_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    // The kinship number is the one field here that may be 0; the pupil and the guardian are
    // required.
    DeclarerReferencement({u"NumeroLienParente"_s}, &FLiensParente, true);
    DeclarerReferencement({u"NumeroResponsable"_s}, &FResponsables, false);
}

// A non-zero rank can be held by one guardian per pupil, while rank 0 can be shared by several. A
// second link of rank 1 for the same pupil would break the key; a second one of rank 0 does not.
TypeModeIndexation TXiRelationEleveResponsable_Base::ModeIndexResponsableLegal(const TypeLien &A) {
    return A.ResponsableLegal != 0 ? TypeModeIndexation::modeUnique
                                   : TypeModeIndexation::modeNonUnique;
}

// --- one link ---

uint32_t TXiRelationEleveResponsable::NumeroRelation(uint32_t AEleve, uint32_t AResponsable) const {
    TypeLien cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroResponsable = AResponsable;
    return FIndexEleveResponsable->NumeroDeCle(&cle);
}

uint32_t TXiRelationEleveResponsable::RelationDuResponsableLegal(uint32_t AEleve,
                                                                 uint32_t ARang) const {
    // Rank 0 may be shared by several links, so no single relation can answer for it.
    if (ARang == 0) return 0;
    TypeLien cle{};
    cle.NumeroEleve = AEleve;
    cle.ResponsableLegal = ARang;
    return FIndexEleveRang->NumeroDeCle(&cle);
}

// Gives 0 when nobody holds the rank, which callers such as ResponsablesDeEleveOrdonnes test for.
uint32_t TXiRelationEleveResponsable::ResponsableLegalDeEleve(uint32_t AEleve,
                                                              uint32_t ARang) const {
    return ChampOu(Get(RelationDuResponsableLegal(AEleve, ARang)), &TypeLien::NumeroResponsable);
}

bool TXiRelationEleveResponsable::LireRelationResponsableLegal(uint32_t AEleve, uint32_t ARang,
                                                               TypeLien &ARecord) const {
    const TypeLien *r = Get(RelationDuResponsableLegal(AEleve, ARang));
    // Defaults are written first, so that when no relation is found ARecord does not keep what the
    // caller had in it.
    ValeursParDefautDe(ARecord);
    if (r) ARecord = *r;
    return r != nullptr;
}

bool TXiRelationEleveResponsable::RangResponsableLegal(uint32_t AEleve, uint32_t AResponsable,
                                                       uint32_t &ARang) const {
    const TypeLien *r = Relation(AEleve, AResponsable);
    // ARang is left untouched when the pair has no link; read it after a true result.
    if (r) ARang = r->ResponsableLegal;
    return r != nullptr;
}

bool TXiRelationEleveResponsable::EstResponsableDeEleve(uint32_t AEleve,
                                                        uint32_t AResponsable) const {
    return NumeroRelation(AEleve, AResponsable) != 0;
}

bool TXiRelationEleveResponsable::EstRelationDeRang(uint32_t ARelation, uint32_t ARang) const {
    const TypeLien *r = Get(ARelation);
    // An unknown relation gives false even for ARang 0, so a missing link is not mistaken for a
    // guardian without legal rank.
    return r && r->ResponsableLegal == ARang;
}

// --- lists ---

TCardinalDynArray
TXiRelationEleveResponsable::Responsables(const TCardinalDynArray &ARelations) const {
    TCardinalDynArray r = ARelations;
    // Rewrites the copy in place, keeping order and repetitions. Each number must belong to an
    // existing relation, since Get is dereferenced without a test.
    for (uint32_t &n : r) n = Get(n)->NumeroResponsable;
    return r;
}

TCardinalDynArray TXiRelationEleveResponsable::RelationsDEleve(uint32_t AEleve) const {
    // Goes through the rank index, so the links come grouped by rank and not by guardian number.
    return NumerosDeChamp(*FIndexEleveRang, &TypeLien::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiRelationEleveResponsable::RelationsDeResponsable(uint32_t AResponsable) const {
    return NumerosDeChamp(*FIndexResponsableEleve, &TypeLien::NumeroResponsable, AResponsable, 1);
}

TCardinalDynArray TXiRelationEleveResponsable::RelationsDeLienParente(uint32_t ALien) const {
    return NumerosDeChamp(*FIndexLienParente, &TypeLien::NumeroLienParente, ALien);
}

TypeEnsembleCardinal
TXiRelationEleveResponsable::RelationsDesEleves(std::span<const uint32_t> AEleves) const {
    // A set, so a pupil given twice in AEleves does not double the relations.
    TypeEnsembleCardinal r;
    for (const uint32_t eleve : AEleves)
        for (const uint32_t n : RelationsDEleve(eleve)) r.Add(n);
    return r;
}

TCardinalDynArray
TXiRelationEleveResponsable::RelationsDEleveDeRangs(uint32_t AEleve,
                                                    std::span<const uint32_t> ARangs) const {
    TCardinalDynArray r;
    // The order of the result follows the rank index, not the order of ARangs.
    for (const uint32_t n : RelationsDEleve(AEleve))
        if (std::ranges::find(ARangs, Get(n)->ResponsableLegal) != ARangs.end()) r.append(n);
    return r;
}

TCardinalDynArray TXiRelationEleveResponsable::ResponsablesDEleve(uint32_t AEleve) const {
    // Uses the pupil and guardian index where RelationsDEleve uses the rank index, so the
    // guardians come by ascending number.
    return Responsables(NumerosDeChamp(*FIndexEleveResponsable, &TypeLien::NumeroEleve, AEleve, 1));
}

TCardinalDynArray TXiRelationEleveResponsable::ElevesDeResponsable(uint32_t AResponsable) const {
    TCardinalDynArray r = RelationsDeResponsable(AResponsable);
    for (uint32_t &n : r) n = Get(n)->NumeroEleve;
    return r;
}

int32_t TXiRelationEleveResponsable::NombreElevesDeResponsable(uint32_t AResponsable) const {
    TypeLien cle{};
    cle.NumeroResponsable = AResponsable;
    // Counts index entries on the guardian alone without building a list. As the pair is unique,
    // the number of links is also the number of pupils.
    return FIndexResponsableEleve->NombreDeCle(&cle, 1);
}

TCardinalDynArray
TXiRelationEleveResponsable::ElevesDuResponsableLegal(uint32_t AResponsable) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeResponsable(AResponsable)) {
        const TypeLien &lien = *Get(n);
        // Ranks 1 and 2 are the legal ones throughout these functions; another non-zero rank would
        // not count.
        if (lien.ResponsableLegal == 1 || lien.ResponsableLegal == 2) r.append(lien.NumeroEleve);
    }
    return r;
}

TCardinalDynArray TXiRelationEleveResponsable::ResponsablesDEleveDeRang(uint32_t AEleve,
                                                                        uint32_t ARang) const {
    TypeLien cle{};
    cle.NumeroEleve = AEleve;
    cle.ResponsableLegal = ARang;
    // Searches the full key, pupil and rank: one guardian at most for a non-zero rank, possibly
    // several for rank 0.
    return Responsables(FIndexEleveRang->NumerosDeCle(&cle));
}

// Builds the display order explicitly: rank 1, rank 2, then those of rank 0. With guardian 5 at
// rank 0, 7 at rank 1 and 8 at rank 2 the result is 7, 8, 5. A missing rank leaves no gap, and
// guardian number 0 is dropped.
TCardinalDynArray TXiRelationEleveResponsable::ResponsablesDeEleveOrdonnes(uint32_t AEleve) const {
    TCardinalDynArray r;
    for (const uint32_t rang : {1u, 2u})
        if (const uint32_t n = ResponsableLegalDeEleve(AEleve, rang)) r.append(n);
    for (const uint32_t n : ResponsablesDEleveDeRang(AEleve, 0))
        if (n) r.append(n);
    return r;
}

// Falls back from rank 1 to rank 2, then to the first guardian of rank 0; 0 means the pupil has
// none.
uint32_t TXiRelationEleveResponsable::PremierResponsableDeEleve(uint32_t AEleve) const {
    const TCardinalDynArray r = ResponsablesDeEleveOrdonnes(AEleve);
    return r.isEmpty() ? 0 : r.first();
}

TCardinalDynArray TXiRelationEleveResponsable::ListeRelationsDEleveParRang(uint32_t AEleve,
                                                                           uint32_t AFiltre) const {
    // AFiltre is an index into filtres: 0, 1 and 2 ask for that very rank, 3 for both legal ranks,
    // 4 for the three together. The arrays are static, so the spans that point at them remain
    // valid.
    static constexpr uint32_t rang0[] = {0}, rang1[] = {1}, rang2[] = {2}, legaux[] = {1, 2},
                              tous[] = {0, 1, 2};
    static constexpr std::span<const uint32_t> filtres[] = {rang0, rang1, rang2, legaux, tous};
    // A filter of 5 or more gives an empty list instead of reading past the table.
    if (AFiltre >= std::size(filtres)) return {};
    return RelationsDEleveDeRangs(AEleve, filtres[AFiltre]);
}

TCardinalDynArray
TXiRelationEleveResponsable::ListeResponsablesDEleveParRang(uint32_t AEleve,
                                                            uint32_t AFiltre) const {
    return Responsables(ListeRelationsDEleveParRang(AEleve, AFiltre));
}

// --- legal guardians and mailings ---

bool TXiRelationEleveResponsable::ADeuxResponsablesLegaux(uint32_t AEleve) const {
    // Filter 3 keeps ranks 1 and 2. Each can be held once per pupil, so the size is 2 at most.
    return ListeRelationsDEleveParRang(AEleve, 3).size() == 2;
}

bool TXiRelationEleveResponsable::AUnResponsableLegal(uint32_t AEleve) const {
    return !ListeRelationsDEleveParRang(AEleve, 3).isEmpty();
}

int32_t TXiRelationEleveResponsable::NombreResponsablesAConvoquer(uint32_t AEleve) const {
    const int32_t legaux = int32_t(ListeRelationsDEleveParRang(AEleve, 3).size());
    // With separate meetings each legal guardian counts; otherwise they are summoned together and
    // count as one. Two legal guardians give 2 or 1, and a pupil without any gives 0 in both
    // cases.
    return FEleves.GetRencontresSepareesDesResponsables(AEleve) ? legaux : std::min(legaux, 1);
}

// Takes the pupil's address already read, so a caller can test two guardians against it with a
// single read.
bool TXiRelationEleveResponsable::HabiteChezEleve(uint32_t AResponsable,
                                                  const TypeCoordonnees &AEleve) const {
    const TypeCoordonnees r = FResponsables.GetCoordonnees(AResponsable);
    // Exact texts: an address typed differently is another address here.
    return r.Adresse1 == AEleve.Adresse1 && r.Adresse2 == AEleve.Adresse2 &&
           r.Adresse3 == AEleve.Adresse3 && r.Adresse4 == AEleve.Adresse4 &&
           r.NumeroVille == AEleve.NumeroVille && r.CodePostal == AEleve.CodePostal;
}

// Designates one guardian at most for the pupil's home. Rank 1 qualifies when living at the
// pupil's address; rank 2 qualifies when living there while rank 1 is absent or lives elsewhere.
// If both live with the pupil, rank 1 alone gets true. A guardian with another rank or no link
// gets false.
bool TXiRelationEleveResponsable::EstResponsableDuDomicileDeEleve(uint32_t AResponsable,
                                                                  uint32_t AEleve) const {
    const TypeLien *lien = Relation(AEleve, AResponsable);
    if (!lien || (lien->ResponsableLegal != 1 && lien->ResponsableLegal != 2)) return false;
    const TypeCoordonnees eleve = FEleves.GetCoordonnees(AEleve);
    const bool premier = lien->ResponsableLegal == 1;
    // With the four address lines empty there is nothing to compare, so rank 1 is taken. The town
    // and postcode are not looked at in this test.
    if (eleve.Adresse1.isEmpty() && eleve.Adresse2.isEmpty() && eleve.Adresse3.isEmpty() &&
        eleve.Adresse4.isEmpty())
        return premier;
    if (!HabiteChezEleve(AResponsable, eleve)) return false;
    if (premier) return true;
    const uint32_t responsable1 = Responsable1DeEleve(AEleve);
    // Reached by rank 2 living with the pupil: rank 1 takes precedence if also living there.
    return responsable1 == 0 || !HabiteChezEleve(responsable1, eleve);
}

bool TXiRelationEleveResponsable::EstDestinataireInfosEleve(uint32_t AResponsable,
                                                            uint32_t AEleve) const {
    // Relation takes the pupil first, while this function and the next two take the guardian
    // first. Both are plain uint32_t, so a swap would compile unnoticed.
    return ChampOu(Relation(AEleve, AResponsable), &TypeLien::DestinataireInfosEleve);
}

bool TXiRelationEleveResponsable::EstDestinataireInfosRencontre(uint32_t AResponsable,
                                                                uint32_t AEleve) const {
    return ChampOu(Relation(AEleve, AResponsable), &TypeLien::DestinataireInfosRencontre);
}

bool TXiRelationEleveResponsable::AAccesEspaceParents(uint32_t AResponsable,
                                                      uint32_t AEleve) const {
    return ChampOu(Relation(AEleve, AResponsable), &TypeLien::AccesEspaceParents);
}

TCardinalDynArray
TXiRelationEleveResponsable::ResponsablesAvecAccesEspaceParents(uint32_t AEleve) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDEleve(AEleve))
        if (const TypeLien &lien = *Get(n); lien.AccesEspaceParents)
            r.append(lien.NumeroResponsable);
    // The links arrive in rank order; this puts the guardians in ascending number.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiRelationEleveResponsable::ResponsablesLegauxAvecAccesEspaceParents(uint32_t AEleve) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDEleve(AEleve))
        if (const TypeLien &lien = *Get(n);
            lien.AccesEspaceParents && (lien.ResponsableLegal == 1 || lien.ResponsableLegal == 2))
            r.append(lien.NumeroResponsable);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiRelationEleveResponsable::ElevesDontResponsableRecoitInfos(uint32_t AResponsable) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeResponsable(AResponsable)) {
        const TypeLien &lien = *Get(n);
        // Comparing with the last entry is enough to avoid repeats, because the links of a
        // guardian arrive sorted by pupil.
        if (lien.DestinataireInfosEleve && (r.isEmpty() || r.last() != lien.NumeroEleve))
            r.append(lien.NumeroEleve);
    }
    return r;
}

TCardinalDynArray
TXiRelationEleveResponsable::ElevesDeResponsableALaDate(uint32_t AResponsable, TDateTime ADate,
                                                        bool AAvecAccesEspaceParents) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeResponsable(AResponsable)) {
        const TypeLien &lien = *Get(n);
        const TypeEleve *eleve = FEleves.Get(lien.NumeroEleve);
        // Skips a link whose pupil has no row, and a pupil gone before ADate. An exit date of 0
        // means no exit is recorded. The comparison is strict: an exit date equal to ADate still
        // keeps the pupil.
        if (!eleve ||
            (eleve->DateSortieEtablissement != 0 && eleve->DateSortieEtablissement < ADate))
            continue;
        // When AAvecAccesEspaceParents is false the flag on the link is ignored, not required to
        // be false.
        if (AAvecAccesEspaceParents && !lien.AccesEspaceParents) continue;
        if (r.isEmpty() || r.last() != lien.NumeroEleve) r.append(lien.NumeroEleve);
    }
    return r;
}

// Stops at the first guardian who meets all the conditions: receives the pupil's information,
// still exists, accepts SMS and has a mobile number. A pupil with no guardian at all gives true.
bool TXiRelationEleveResponsable::AucunResponsableJoignableParSMS(uint32_t AEleve) const {
    for (const uint32_t n :
         NumerosDeChamp(*FIndexEleveResponsable, &TypeLien::NumeroEleve, AEleve, 1)) {
        const TypeLien &lien = *Get(n);
        const uint32_t responsable = lien.NumeroResponsable;
        // Existe comes before the two reads of the guardian's row, and && stops there if the row
        // is gone.
        if (lien.DestinataireInfosEleve && FResponsables.Existe(responsable) &&
            FResponsables.GetSMSAutorise(responsable) &&
            FResponsables.AUnTelephonePortable(responsable))
            return false;
    }
    return true;
}

TCardinalDynArray
TXiRelationEleveResponsable::ResponsablesSMSInfosGenerales(uint32_t AEleve) const {
    // The set keeps each guardian once. The flag tested here, for general information, belongs to
    // the guardian, whereas DestinataireInfosEleve belongs to the link with one pupil.
    TypeEnsembleCardinal r;
    for (const uint32_t responsable : Responsables(RelationsDEleve(AEleve)))
        // A guardian left behind by a deletion has no row to read.
        if (FResponsables.Existe(responsable) && FResponsables.GetSMSAutorise(responsable) &&
            FResponsables.EstDestinataireInfosGenerales(responsable))
            r.Add(responsable);
    return r.Items();
}

// Reduces the list to one guardian per mobile number, so that two guardians sharing a telephone
// get a single message. The first one met is kept: if 4 and 9 have the same number and 4 comes
// first, 9 is left out.
TCardinalDynArray TXiRelationEleveResponsable::ResponsablesDestinatairesSMS(uint32_t AEleve) const {
    TCardinalDynArray r;
    QStringList numeros;
    for (const uint32_t responsable : ResponsablesSMSInfosGenerales(AEleve)) {
        if (!FResponsables.AUnTelephonePortable(responsable)) continue;
        const QString numero = FResponsables.GetStrTelephonePortable(responsable);
        // Compares the numbers as text, so two different spellings of one number count as two
        // telephones.
        if (numeros.contains(numero)) continue;
        numeros.append(numero);
        r.append(responsable);
    }
    return r;
}
