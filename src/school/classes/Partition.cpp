/*
 * Stores the partitions that cut classes into parts and finds them by class, name or generation
 * kind. Names are unique within a class, and the pupil partition is unique in its class, so both
 * can be looked up by key; other kinds may repeat and are found by walking the class's partitions.
 * Lookups of a single partition answer 0 when nothing matches, and callers, including those in the
 * class parts, test for that value.
 */
#include "school/classes/Partition.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPartition_Base::TXiPartition_Base(TXiClasse &AClasses)
    : TXiClientServeur(u"TXiPartition"_s), FClasses(AClasses) {
    // With the class in front, this index serves both the exact name search and the listing of one
    // class.
    FIndexClasseNom = CreerIndex(true, {u"NumeroClasse"_s, u"Nom"_s});
    FIndexGeneration = CreerIndex(false, {u"GenerationAutomatique"_s});
    // The mode comes from a method the derived class defines, so the lambda must not be called
    // during this constructor.
    FIndexClasseGeneration =
        CreerIndexAvecMode(AdapterModeIndex<TypePartition>([this](const TypePartition &A) {
                               return ModeIndexClasseGeneration(A);
                           }),
                           {u"NumeroClasse"_s, u"GenerationAutomatique"_s});
    // Its first column is the class, the field of the one reference declared below.
    Referencements().ProposerIndex(*FIndexClasseNom);
}

void TXiPartition_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
}

// A class has at most one GAPEleve partition but may have several of another kind.
// PartitionUniqueDeGenre reads the same rule, so the two stay in step.
TypeModeIndexation TXiPartition::ModeIndexClasseGeneration(const TypePartition &ARecord) const {
    return ARecord.GenerationAutomatique == GAPEleve ? TypeModeIndexation::modeUnique
                                                     : TypeModeIndexation::modeNonUnique;
}

void TXiPartition::DeclarerValeursInterdites() {
    TXiPartition_Base::DeclarerValeursInterdites();
    // A partition may not belong to the reserved empty class.
    DeclarerValeurInterdite(u"NumeroClasse"_s, FClasses.NumeroClasseVide());
}

void TXiPartition::ValeursParDefautDe(TypePartition &ARecord) const {
    ViderArticle(&ARecord);
    // This is the very value declared forbidden above, so a new partition must be given a real
    // class before it is stored.
    ARecord.NumeroClasse = FClasses.NumeroClasseVide();
    ARecord.GenerationAutomatique = GAPAucun;
    ARecord.Gaev = false;
}

uint32_t TXiPartition::GetNumeroClasse(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePartition::NumeroClasse);
}

QString TXiPartition::GetNom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePartition::Nom);
}

TColor TXiPartition::GetCouleurParties(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePartition::CouleurParties);
}

TypeGenreGenerationAutomatiquePartie
TXiPartition::GetGenerationAutomatique(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePartition::GenerationAutomatique, GAPAucun);
}

bool TXiPartition::EstGaev(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePartition::Gaev);
}

int32_t TXiPartition::NombrePartitionsGaev() const { return int32_t(PartitionsGaev().size()); }

// No index covers Gaev, so the whole table is read at each call, also when only the count is
// wanted.
TCardinalDynArray TXiPartition::PartitionsGaev() const {
    TCardinalDynArray partitions;
    for (const uint32_t n : *this)
        if (Get(n)->Gaev) partitions.append(n);
    return partitions;
}

// Both columns of a unique index are filled in, so at most one partition matches.
uint32_t TXiPartition::PartitionDeNom(uint32_t AClasse, const QString &ANom) const {
    TypePartition cle{};
    cle.NumeroClasse = AClasse;
    cle.Nom = ANom;
    return FIndexClasseNom->NumeroDeCle(&cle);
}

// Only the class is compared, which leaves the partitions in order of generation kind.
TCardinalDynArray TXiPartition::PartitionsDeLaClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseGeneration, &TypePartition::NumeroClasse, AClasse, 1);
}

TCardinalDynArray TXiPartition::PartitionsDeLaClasseTrieesParNom(uint32_t AClasse) const {
    TCardinalDynArray partitions = PartitionsDeLaClasse(AClasse);
    // The same list is source and destination: it is reordered in place by the name index.
    FIndexClasseNom->TrierNumeros(partitions, partitions, false);
    return partitions;
}

uint32_t TXiPartition::PartitionUniqueDeGenre(uint32_t AClasse,
                                              TypeGenreGenerationAutomatiquePartie AGenre) const {
    TypePartition cle{};
    cle.NumeroClasse = AClasse;
    cle.GenerationAutomatique = AGenre;
    // Only GAPEleve passes this test. Another kind gives 0 even when the class has such a
    // partition; PremierePartitionDeGenre is the search for those.
    if (ModeIndexClasseGeneration(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexClasseGeneration->NumeroDeCle(&cle);
}

// APartition is overwritten in both cases, and holds 0 when the answer is false.
bool TXiPartition::TrouverPartitionEleve(uint32_t AClasse, uint32_t &APartition) const {
    APartition = PartitionEleveDeLaClasse(AClasse);
    return APartition != 0;
}

bool TXiPartition::ExistePartitionEleve(uint32_t AClasse) const {
    uint32_t partition = 0;
    return TrouverPartitionEleve(AClasse, partition);
}

uint32_t TXiPartition::PremierePartitionDeGenre(uint32_t AClasse,
                                                TypeGenreGenerationAutomatiquePartie AGenre) const {
    // A missing row reads as GAPAucun, so Existe keeps it from matching a search for that kind.
    // Among several of the same kind, the first in index order is returned.
    for (const uint32_t n : PartitionsDeLaClasse(AClasse))
        if (GetGenerationAutomatique(n) == AGenre && Existe(n)) return n;
    return 0;
}

uint32_t TXiPartition::PartitionPermanenceDeLaClasse(uint32_t AClasse) const {
    return PremierePartitionDeGenre(AClasse, GAPPermanence);
}

uint32_t TXiPartition::PartitionDorvaneNonGaevDeLaClasse(uint32_t AClasse) const {
    return PremierePartitionDeGenre(AClasse, GAPDorvaneNonGAEV);
}

uint32_t TXiPartition::PartitionSconetDeLaClasse(uint32_t AClasse) const {
    return PremierePartitionDeGenre(AClasse, GAPSconet);
}

// A manual split counts whatever the flag says; GAPDedoublement counts only when AManuelSeulement
// is false.
bool TXiPartition::EstDedoublement(uint32_t ANumero, bool AManuelSeulement) const {
    const TypePartition *r = Get(ANumero);
    if (!r) return false;
    return r->GenerationAutomatique == GAPDedoublementManuel ||
           (!AManuelSeulement && r->GenerationAutomatique == GAPDedoublement);
}

TCardinalDynArray TXiPartition::DedoublementsDeLaClasse(uint32_t AClasse,
                                                        bool AManuelSeulement) const {
    // The numbers pass through a set, so the result follows the set's order rather than the name
    // order of the index.
    TypeEnsembleCardinal dedoublements;
    for (const uint32_t n :
         NumerosDeChamp(*FIndexClasseNom, &TypePartition::NumeroClasse, AClasse, 1))
        if (EstDedoublement(n, AManuelSeulement)) dedoublements.Add(n);
    TCardinalDynArray r;
    for (int32_t i = 0; i < dedoublements.Count(); ++i) r.append(dedoublements.GetVal(i));
    return r;
}

// Stops at the first class without a split. An empty list gives false, since it contains no such
// class.
bool TXiPartition::UneClasseSansDedoublement(const TCardinalDynArray &AClasses) const {
    for (const uint32_t c : AClasses)
        if (DedoublementsDeLaClasse(c).isEmpty()) return true;
    return false;
}
