/*
 * Stores the timetable preference of a class or teacher, at most one row per resource, and reads
 * it back with defaults where no row exists.
 */
#include "school/cours/PrefsOptim.h"

#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

TXiPrefsOptim_Base::TXiPrefsOptim_Base(TXiClasse &AClasses, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiPrefsOptim"_s), FClasses(AClasses), FProfesseurs(AProfesseurs) {
    // The genre is part of the key because a class and a teacher may bear the same number.
    FIndexRessource = CreerIndex(true, {u"GenreRessource"_s, u"NumeroRessource"_s});
    Referencements().ProposerIndex(*FIndexRessource);
}

void TXiPrefsOptim_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

void TXiPrefsOptim::ValeursParDefautDe(TypePrefsOptim &ARecord) const {
    // Clearing must come first, or it would wipe the values set below.
    ViderArticle(&ARecord);
    ARecord.Preference = paoAucune;
    ARecord.NbTrous = NbTrousParDefaut;
}

uint32_t TXiPrefsOptim::NumeroDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const {
    TypePrefsOptim cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumero;
    return FIndexRessource->NumeroDeCle(&cle);
}

TypePrefsOptim TXiPrefsOptim::LirePrefsOptim(TypeGenreRessource AGenre, uint32_t ANumero) const {
    TypePrefsOptim r;
    // Defaults go in before the genre and number, which they would otherwise overwrite.
    ArticleParDefaut(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumero;
    // The same record is search key and fallback: the index compares only genre and number, so the
    // defaults in the other fields do not disturb the search.
    if (const TypePrefsOptim *stocke = Get(FIndexRessource->NumeroDeCle(&r))) r = *stocke;
    return r;
}
