/*
 * Links specialities to the options open with them, one row per pair, searchable from both sides
 * through two mirrored indexes. Simple lists keep the index order, so they ascend by number. The
 * sorted lists gather options in a set, then hand them to the option table's own index for
 * ordering. The last method works on row numbers instead, by combining the rows of several
 * specialities with those of one option.
 */
#include "school/suivi/RelationSpecialiteOption.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base(TXiOption &AOptions,
                                                                   TXiSpecialite &ASpecialites)
    : TXiClientServeur(u"TXiRelationSpecialiteOption"_s), FOptions(AOptions),
      FSpecialites(ASpecialites) {
    // Unique, and led by the speciality: it also lists the options of one speciality in ascending
    // order.
    FIndexSpecialiteOption = CreerIndex(true, {u"NumeroSpecialite"_s, u"NumeroOption"_s});
    // Led by the option, so that RelationsDeLOption finds its rows side by side.
    FIndexOptionSpecialite = CreerIndex(false, {u"NumeroOption"_s, u"NumeroSpecialite"_s});
    Referencements().ProposerIndex(*FIndexSpecialiteOption);
    Referencements().ProposerIndex(*FIndexOptionSpecialite);
}

void TXiRelationSpecialiteOption_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSpecialite"_s}, &FSpecialites, false);
    DeclarerReferencement({u"NumeroOption"_s}, &FOptions, false);
}

uint32_t TXiRelationSpecialiteOption::NumeroRelation(uint32_t ASpecialite, uint32_t AOption) const {
    // The values follow the struct's field order, speciality before option; the Ident of 0 plays
    // no part in the search.
    const TypeRelationSpecialiteOption cle{0, ASpecialite, AOption};
    return FIndexSpecialiteOption->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationSpecialiteOption::RelationsDeLOption(uint32_t AOption) const {
    return NumerosDeChamp(*FIndexOptionSpecialite, &TypeRelationSpecialiteOption::NumeroOption,
                          AOption, 1);
}

TCardinalDynArray TXiRelationSpecialiteOption::RelationsDeLaSpecialite(uint32_t ASpecialite) const {
    return NumerosDeChamp(*FIndexSpecialiteOption, &TypeRelationSpecialiteOption::NumeroSpecialite,
                          ASpecialite, 1);
}

uint32_t TXiRelationSpecialiteOption::GetNumeroOption(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationSpecialiteOption::NumeroOption);
}

TypeListeCardinal TXiRelationSpecialiteOption::OptionsDeLaSpecialite(uint32_t ASpecialite) const {
    TypeListeCardinal r;
    // No test on Get(n): the row numbers have just been read from an index of this table.
    for (const uint32_t n : RelationsDeLaSpecialite(ASpecialite)) r.Append(Get(n)->NumeroOption);
    return r;
}

TypeListeCardinal TXiRelationSpecialiteOption::SpecialitesDeLOption(uint32_t AOption) const {
    TypeListeCardinal r;
    for (const uint32_t n : RelationsDeLOption(AOption)) r.Append(Get(n)->NumeroSpecialite);
    return r;
}

TypeListeCardinal
TXiRelationSpecialiteOption::OptionsTrieesDeLaSpecialite(uint32_t ASpecialite) const {
    // The parameter is viewed as a span of one element, which stays valid for the whole call.
    return OptionsTrieesDesSpecialites(std::span<const uint32_t>(&ASpecialite, 1));
}

TypeListeCardinal TXiRelationSpecialiteOption::OptionsTrieesDesSpecialites(
    std::span<const uint32_t> ASpecialites) const {
    TypeEnsembleCardinal options;
    // The set merges options shared by several specialities: 7, 9 from one and 9, 12 from another
    // leave 7, 9, 12.
    for (const uint32_t s : ASpecialites) options.Add(OptionsDeLaSpecialite(s).Items());
    TCardinalDynArray triees;
    // The set knows nothing of the options' own order, so the option table's index does the
    // sorting.
    FOptions.IndexOptions().TrierNumeros(triees, options.Items(), true);
    return TypeListeCardinal(std::span<const uint32_t>(triees.constData(), size_t(triees.size())));
}

TypeEnsembleCardinal TXiRelationSpecialiteOption::RelationsDesSpecialitesAvecOption(
    std::span<const uint32_t> ASpecialites, uint32_t AOption) const {
    // With no speciality given, the set stays empty and so does the result.
    TypeEnsembleCardinal r;
    for (const uint32_t s : ASpecialites) {
        const TCardinalDynArray relations = RelationsDeLaSpecialite(s);
        r.Add(std::span<const uint32_t>(relations.constData(), size_t(relations.size())));
    }
    const TCardinalDynArray relationsOption = RelationsDeLOption(AOption);
    // Keeps the rows found from both sides. If the specialities give rows 10, 11, 12 and the
    // option has rows 11, 12, 20, the result is 11, 12.
    r.Intersect(
        std::span<const uint32_t>(relationsOption.constData(), size_t(relationsOption.size())));
    return r;
}
