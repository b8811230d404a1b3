/*
 * Stores the parts of classes and answers questions about them by class, partition, GEP division
 * or generation. The base class creates the indexes and declares the references; the derived class
 * decides, row by row, which index keys must be unique. List queries read a run of an index, then
 * drop the default part, whose number is kept in FPartieParDefaut. Questions about partitions,
 * such as whether one is GAEV or which one holds the pupils, are passed to FPartitions. Several
 * methods build on PartiesDeLaClasse and PartiesDeLaPartition, so a change to either one's
 * filtering or order reaches them too.
 */
#include "school/classes/PartieDeClasse.h"

#include "core/systeme/Path.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiPartieDeClasse_Base::TXiPartieDeClasse_Base(TXiClasse &AClasses, TXiDivisionGEP &ADivisionsGEP,
                                               TXiEleve &AEleves, TXiClientServeur_ &AMatieres,
                                               TXiPartition &APartitions)
    : TXiClientServeur(u"TXiPartieDeClasse"_s), FClasses(AClasses), FDivisionsGEP(ADivisionsGEP),
      FEleves(AEleves), FMatieres(AMatieres), FPartitions(APartitions) {
    // Uniqueness depends on the row, so the index asks ModeIndexPartitionNom for it. That method
    // is pure virtual here, so the lambda must not run before the derived object is built.
    FIndexPartitionNom = CreerIndexAvecMode(
        AdapterModeIndex<TypePartieDeClasse>(
            [this](const TypePartieDeClasse &A) { return ModeIndexPartitionNom(A); }),
        {u"NumeroPartition"_s, u"Nom"_s});
    // Not unique, because per-pupil parts of one partition may share a name.
    FIndexClassePartitionNom =
        CreerIndex(false, {u"NumeroClasse"_s, u"NumeroPartition"_s, u"Nom"_s});
    FIndexClasse = CreerIndex(false, {u"NumeroClasse"_s});
    FIndexDivisionGEP = CreerIndex(false, {u"NumeroDivisionGEP"_s});
    // The order of the columns matters: class first lets PartiesDeLaClasse read one class as a
    // run, already sorted by generation and value.
    FIndexClasseGeneration = CreerIndexAvecMode(
        AdapterModeIndex<TypePartieDeClasse>(
            [this](const TypePartieDeClasse &A) { return ModeIndexClasseGeneration(A); }),
        {u"NumeroClasse"_s, u"GenerationAutomatique"_s, u"ValeurGeneration"_s});
    // Has no class column, which is what lets PartiesGenereesPar search across classes.
    FIndexGeneration = CreerIndex(false, {u"GenerationAutomatique"_s, u"ValeurGeneration"_s});
    Referencements().ProposerIndex(*FIndexClasse);
    Referencements().ProposerIndex(*FIndexDivisionGEP);
    Referencements().ProposerIndex(*FIndexGeneration);
}

// The last argument is true for the division and the partition, whose numbers may be 0, and false
// for the class.
void TXiPartieDeClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroDivisionGEP"_s}, &FDivisionsGEP, true);
    DeclarerReferencement({u"NumeroPartition"_s}, &FPartitions, true);
    // Subjects for GAPMatiere, pupils for GAPEleve; the other kinds name no table.
    DeclarerReferencementParGenre(InfoType<TypeGenreGenerationAutomatiquePartie>(), false,
                                  {u"ValeurGeneration"_s}, u"GenerationAutomatique"_s, false);
}

// Two pupils of the same name can each have a part in one partition, so GAPEleve rows escape the
// unique name. PartieDeLaPartitionParNom relies on this rule too.
TypeModeIndexation
TXiPartieDeClasse::ModeIndexPartitionNom(const TypePartieDeClasse &ARecord) const {
    return ARecord.GenerationAutomatique == GAPEleve ? TypeModeIndexation::modeNonUnique
                                                     : TypeModeIndexation::modeUnique;
}

// The reverse of the name rule: the key of class, GAPEleve and pupil may occur once, while two
// GAPMatiere parts of a class may carry the same subject.
TypeModeIndexation
TXiPartieDeClasse::ModeIndexClasseGeneration(const TypePartieDeClasse &ARecord) const {
    return ARecord.GenerationAutomatique == GAPEleve ? TypeModeIndexation::modeUnique
                                                     : TypeModeIndexation::modeNonUnique;
}

// The inherited rule still applies; the default part is refused on top of it.
bool TXiPartieDeClasse::EstModifiable(uint32_t ANumero) const {
    return TXiPartieDeClasse_Base::EstModifiable(ANumero) && ANumero != FPartieParDefaut;
}

bool TXiPartieDeClasse::EstSupprimable(uint32_t ANumero) const {
    return TXiPartieDeClasse_Base::EstSupprimable(ANumero) && ANumero != FPartieParDefaut;
}

// The class is left at 0, which is not an accepted value for that field, so the caller has to set
// one before the row can be stored.
void TXiPartieDeClasse::ValeursParDefautDe(TypePartieDeClasse &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.NumeroDivisionGEP = 0;
    ARecord.NumeroClasse = 0;
    ARecord.GenerationAutomatique = GAPAucun;
    ARecord.ValeurGeneration = 0;
    ARecord.Fantomitude = fPartieNonFantome;
}

// Without a default part the number is 0 and the list is left untouched. The cast reads the plain
// number out of the transactional cell for the comparison.
void TXiPartieDeClasse::EnleverParDefaut(TCardinalDynArray &AParties) const {
    if (FPartieParDefaut != 0) AParties.removeAll(uint32_t(FPartieParDefaut));
}

uint32_t TXiPartieDeClasse::GetNumeroClasse(uint32_t APartie) const {
    return ChampOu(Get(APartie), &TypePartieDeClasse::NumeroClasse);
}

uint32_t TXiPartieDeClasse::GetNumeroPartition(uint32_t APartie) const {
    return ChampOu(Get(APartie), &TypePartieDeClasse::NumeroPartition);
}

uint32_t TXiPartieDeClasse::GetNumeroDivisionGEP(uint32_t APartie) const {
    return ChampOu(Get(APartie), &TypePartieDeClasse::NumeroDivisionGEP);
}

uint32_t TXiPartieDeClasse::GetEffectif(uint32_t APartie) const {
    return ChampOu(Get(APartie), &TypePartieDeClasse::Effectif);
}

TypeGenreGenerationAutomatiquePartie
TXiPartieDeClasse::GetGenerationAutomatique(uint32_t APartie) const {
    return ChampOu(Get(APartie), &TypePartieDeClasse::GenerationAutomatique, GAPAucun);
}

// Reads the row once, so the kind and the value belong together.
std::pair<TypeGenreGenerationAutomatiquePartie, uint32_t>
TXiPartieDeClasse::GetGeneration(uint32_t APartie) const {
    const TypePartieDeClasse *r = Get(APartie);
    if (!r) return {GAPAucun, 0};
    return {r->GenerationAutomatique, r->ValeurGeneration};
}

uint32_t TXiPartieDeClasse::GetNumeroEleve(uint32_t APartie) const {
    const TypePartieDeClasse *r = Get(APartie);
    return r ? NumeroEleveDeLArticle(*r) : 0;
}

// ValeurGeneration is a pupil number only under GAPEleve; under GAPMatiere the same number would
// be a subject. Being static, it also works on a record that is not in the table.
uint32_t TXiPartieDeClasse::NumeroEleveDeLArticle(const TypePartieDeClasse &ARecord) {
    return ARecord.GenerationAutomatique == GAPEleve ? ARecord.ValeurGeneration : 0;
}

bool TXiPartieDeClasse::EstGenereeParEleve(uint32_t APartie) const {
    return GetGenerationAutomatique(APartie) == GAPEleve;
}

// all_of is true for an empty range, hence the separate test that makes an empty list answer
// false.
bool TXiPartieDeClasse::SontToutesGenereesParEleve(std::span<const uint32_t> AParties) const {
    return !AParties.empty() && std::ranges::all_of(AParties, [this](uint32_t APartie) {
        return EstGenereeParEleve(APartie);
    });
}

bool TXiPartieDeClasse::EstGenereeParDorvane(uint32_t APartie) const {
    const auto genre = GetGenerationAutomatique(APartie);
    return genre == GAPDorvaneNonGAEV || genre == GADorvaneGAEV;
}

bool TXiPartieDeClasse::EstGenereeAutomatiquement(uint32_t APartie) const {
    const TypePartieDeClasse *r = Get(APartie);
    return r && r->GenerationAutomatique != GAPAucun && r->GenerationAutomatique != GAPSconet;
}

// A part outside any partition asks about partition 0, which gives false as long as no such row
// exists.
bool TXiPartieDeClasse::EstDePartitionGaev(uint32_t APartie) const {
    const TypePartieDeClasse *r = Get(APartie);
    return r && FPartitions.EstGaev(r->NumeroPartition);
}

TCardinalDynArray TXiPartieDeClasse::PartiesDeLaClasse(uint32_t AClasse) const {
    // The 1 restricts the comparison to the first column of the index, the class; generation and
    // value only order the result.
    TCardinalDynArray r =
        NumerosDeChamp(*FIndexClasseGeneration, &TypePartieDeClasse::NumeroClasse, AClasse, 1);
    EnleverParDefaut(r);
    return r;
}

// Counts the filtered list, so the default part is not included. The list is built at each call.
int32_t TXiPartieDeClasse::NombrePartiesDeLaClasse(uint32_t AClasse) const {
    return int32_t(PartiesDeLaClasse(AClasse).size());
}

TCardinalDynArray TXiPartieDeClasse::PartiesDeLaClasseHorsPartition(uint32_t AClasse,
                                                                    uint32_t APartition) const {
    TCardinalDynArray r = PartiesDeLaClasse(AClasse);
    // The numbers come straight from the index, so Get is used without a null test. Parts with
    // partition 0 are kept, unless APartition is itself 0.
    r.removeIf([&](uint32_t APartie) { return Get(APartie)->NumeroPartition == APartition; });
    return r;
}

TCardinalDynArray TXiPartieDeClasse::PartiesGaevDeLaClasse(uint32_t AClasse) const {
    TCardinalDynArray r = PartiesDeLaClasse(AClasse);
    r.removeIf([&](uint32_t APartie) { return !EstDePartitionGaev(APartie); });
    // The list arrives by generation and value, so it needs sorting to be in ascending number
    // order.
    std::sort(r.begin(), r.end());
    return r;
}

// Goes through the pupil partition rather than the generation index, which gives the parts in name
// order.
TCardinalDynArray TXiPartieDeClasse::PartiesEleveDeLaClasse(uint32_t AClasse) const {
    const uint32_t partition = FPartitions.PartitionEleveDeLaClasse(AClasse);
    return partition == 0 ? TCardinalDynArray() : PartiesDeLaPartition(partition);
}

// A class without a pupil partition answers 0 before the index is consulted.
uint32_t TXiPartieDeClasse::PartieEleveDeLaClasse(uint32_t AClasse, uint32_t AEleve) const {
    if (!FPartitions.ExistePartitionEleve(AClasse)) return 0;
    return PartieGenereeDeLaClasse(AClasse, GAPEleve, AEleve);
}

uint32_t TXiPartieDeClasse::PartieGenereeDeLaClasse(uint32_t AClasse,
                                                    TypeGenreGenerationAutomatiquePartie AGenre,
                                                    uint32_t AValeur) const {
    TypePartieDeClasse cle{};
    cle.NumeroClasse = AClasse;
    cle.GenerationAutomatique = AGenre;
    cle.ValeurGeneration = AValeur;
    // A key that may repeat has no single answer. For class 12, GAPEleve and pupil 345 lead to one
    // part, but GAPMatiere returns 0 even when a matching part exists.
    if (ModeIndexClasseGeneration(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexClasseGeneration->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiPartieDeClasse::PartiesGenereesPar(uint32_t AValeur,
                                      TypeGenreGenerationAutomatiquePartie AGenre) const {
    TypePartieDeClasse cle{};
    cle.GenerationAutomatique = AGenre;
    cle.ValeurGeneration = AValeur;
    // Both columns are filled in, so the match is on kind and value together: subject 7 and pupil
    // 7 are not confused.
    TCardinalDynArray r = FIndexGeneration->NumerosDeCle(&cle);
    EnleverParDefaut(r);
    return r;
}

// The index is keyed by partition then name; comparing the partition alone leaves the parts in
// name order.
TCardinalDynArray TXiPartieDeClasse::PartiesDeLaPartition(uint32_t APartition) const {
    TCardinalDynArray r =
        NumerosDeChamp(*FIndexPartitionNom, &TypePartieDeClasse::NumeroPartition, APartition, 1);
    EnleverParDefaut(r);
    return r;
}

uint32_t TXiPartieDeClasse::PartieDeLaPartitionParNom(uint32_t APartition,
                                                      const QString &ANom) const {
    TypePartieDeClasse cle{};
    cle.NumeroPartition = APartition;
    cle.Nom = ANom;
    // The mode is computed from the generation, which is not a column of this index. Any kind but
    // GAPEleve makes the name unique, so GAPAucun lets the search go ahead.
    cle.GenerationAutomatique = GAPAucun;
    if (ModeIndexPartitionNom(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexPartitionNom->NumeroDeCle(&cle);
}

uint32_t TXiPartieDeClasse::PartieDeLaPartitionDeValeur(uint32_t APartition,
                                                        uint32_t AValeur) const {
    // The kind is not compared: in a partition mixing kinds, value 7 would match a subject or a
    // pupil, whichever part comes first by name. A value of 0 finds the first part that carries
    // none.
    for (const uint32_t p : PartiesDeLaPartition(APartition))
        if (Get(p)->ValeurGeneration == AValeur) return p;
    return 0;
}

TCardinalDynArray TXiPartieDeClasse::AutresPartiesDeLaPartition(uint32_t APartie) const {
    const uint32_t partition = GetNumeroPartition(APartie);
    // Parts outside any partition all hold 0, so without this test they would pass for parts of
    // one partition. A missing part also ends here.
    if (partition == 0) return {};
    TCardinalDynArray r = PartiesDeLaPartition(partition);
    r.removeAll(APartie);
    std::sort(r.begin(), r.end());
    return r;
}

// A part is not its own other, so equal arguments give false.
bool TXiPartieDeClasse::EstAutrePartieDeLaPartition(uint32_t APartie, uint32_t AAutre) const {
    return AutresPartiesDeLaPartition(APartie).contains(AAutre);
}

// Covers the whole class, including parts of the same partition as APartie.
TCardinalDynArray TXiPartieDeClasse::AutresPartiesDeLaClasse(uint32_t APartie) const {
    const TypePartieDeClasse *r = Get(APartie);
    if (!r) return {};
    TCardinalDynArray parties = PartiesDeLaClasse(r->NumeroClasse);
    parties.removeAll(APartie);
    std::sort(parties.begin(), parties.end());
    return parties;
}

TCardinalDynArray TXiPartieDeClasse::PartiesDeLaDivisionGEP(uint32_t ADivisionGEP) const {
    TCardinalDynArray r =
        NumerosDeChamp(*FIndexDivisionGEP, &TypePartieDeClasse::NumeroDivisionGEP, ADivisionGEP);
    EnleverParDefaut(r);
    return r;
}

TCardinalDynArray TXiPartieDeClasse::PartiesDesPartitionsGaev() const {
    TCardinalDynArray r;
    for (const uint32_t partition : FPartitions.PartitionsGaev())
        r += PartiesDeLaPartition(partition);
    // Each partition's parts come in name order, so the joined list has to be sorted by number.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiPartieDeClasse::PartiesDesClasses(std::span<const uint32_t> AClasses) const {
    TCardinalDynArray r;
    for (const uint32_t classe : AClasses) r += PartiesDeLaClasse(classe);
    // A class given twice adds its parts twice; the repeats are removed here.
    TrierSansDoublons(r);
    return r;
}

// Parts of one class give that class once. Two parts of class 3 and a missing part give 0 and 3,
// so a caller must be ready for the 0.
TCardinalDynArray TXiPartieDeClasse::ClassesDesParties(std::span<const uint32_t> AParties) const {
    TCardinalDynArray r;
    for (const uint32_t partie : AParties) r.append(GetNumeroClasse(partie));
    TrierSansDoublons(r);
    return r;
}

// A class number is returned as given, without checking that the class exists.
uint32_t TXiPartieDeClasse::ClasseDeRessourceEleves(TypeGenreRessource AGenre,
                                                    uint32_t ANumero) const {
    switch (AGenre) {
    case TypeGenreRessource::Classe: return ANumero;
    case TypeGenreRessource::PartieDivision: return GetNumeroClasse(ANumero);
    default: throw EArgumentException(u"Ressource élèves attendue"_s);
    }
}

TCardinalDynArray
TXiPartieDeClasse::PartiesVerifiant(const std::function<bool(uint32_t)> &APredicat) const {
    TCardinalDynArray r;
    // The default part is tested first, so the predicate is not called on it.
    for (const uint32_t p : *this)
        if (p != FPartieParDefaut && APredicat(p)) r.append(p);
    std::sort(r.begin(), r.end());
    return r;
}

// One is taken off only if the default part has a row: 31 rows including it give 30, while a
// number without a row must not lower the count.
int32_t TXiPartieDeClasse::NombreParties() const {
    const int32_t n = NombreArticles();
    return FPartieParDefaut != 0 && Existe(FPartieParDefaut) ? n - 1 : n;
}
