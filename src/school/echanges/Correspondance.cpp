/*
 * Matches the labelled resources of a timetable exchange with articles of the base, in both
 * directions. The constructor builds one index for each direction, and each lookup fills a key
 * record with the fields of its index and searches with it.
 */
#include "school/echanges/Correspondance.h"

#include "core/socle/Locale.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
// The layer's text comparison ignores case; two exchange labels differing by case are two
// resources.
int32_t ComparerLibelleTav(const void *A, const void *B) {
    // Both pointers must address QString fields, which holds because the comparator is attached
    // only to the two label fields.
    return ComparerTexteLocale(*static_cast<const QString *>(A), *static_cast<const QString *>(B),
                               0);
}
} // namespace

TXiCorrespondance_Base::TXiCorrespondance_Base(TXiClasse &AClasses, TXiGroupe &AGroupes,
                                               TXiMatiere &AMatieres, TXiPersonnel &APersonnels,
                                               TXiProfesseur &AProfesseurs, TXiSalle &ASalles)
    : TXiClientServeur(u"TXiCorrespondance"_s), FClasses(AClasses), FGroupes(AGroupes),
      FMatieres(AMatieres), FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FSalles(ASalles) {
    // Both comparators are set before the index that sorts on these labels is created.
    DefinirComparateurChamp(*this, u"Libelle1Tav"_s, &ComparerLibelleTav);
    DefinirComparateurChamp(*this, u"Libelle2Tav"_s, &ComparerLibelleTav);
    // The kind is part of the unique key, so the same pair of labels may serve once as a class and
    // once as a group.
    FIndexLibelles = CreerIndex(true, {u"Libelle1Tav"_s, u"Libelle2Tav"_s, u"Genre"_s});
    FIndexGenreIdent = CreerIndex(false, {u"Genre"_s, u"IdentDVN"_s});
    Referencements().ProposerIndex(*FIndexGenreIdent);
}

void TXiCorrespondance_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The table that IdentDVN refers to depends on the Genre of the same row, hence a declaration
    // by kind instead of one fixed table.
    DeclarerReferencementParGenre(InfoType<TypeCorrespondanceRessourceTav>(), true, {u"IdentDVN"_s},
                                  u"Genre"_s, false);
}

uint32_t TXiCorrespondance::NumeroCorrespondance(const QString &ALibelle1, const QString &ALibelle2,
                                                 TypeCorrespondanceRessourceTav AGenre) const {
    TypeCorrespondance cle{};
    cle.Libelle1Tav = ALibelle1;
    cle.Libelle2Tav = ALibelle2;
    cle.Genre = AGenre;
    return FIndexLibelles->NumeroDeCle(&cle);
}

TCardinalDynArray TXiCorrespondance::CorrespondancesDe(TypeCorrespondanceRessourceTav AGenre,
                                                       uint32_t AIdent) const {
    // Only the two fields of FIndexGenreIdent are filled; the labels stay empty because that index
    // does not compare them.
    TypeCorrespondance cle{};
    cle.Genre = AGenre;
    cle.IdentDVN = AIdent;
    return FIndexGenreIdent->NumerosDeCle(&cle);
}
