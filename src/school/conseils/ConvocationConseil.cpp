/*
 * Records who is convened to class councils and answers by council, by person or by genre. A
 * person is identified by genre and number together, since the genre designates the table the
 * number belongs to. Three indexes serve the three directions of search, and the methods fill a
 * key and state how many of its leading fields count. The filters on indispensable people and on
 * sessions are applied afterwards, row by row.
 */
#include "school/conseils/ConvocationConseil.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeConvocation = TypeConvocationConseil;

namespace {

// Builds a search key with Ident 0, as no index here includes it. The parameters follow the field
// order of the record, which differs from that of several callers' own parameters; council and
// person are both plain numbers, so swapping them would compile.
TypeConvocation Cle(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t AConvoque,
                    bool AObligatoire = false) {
    return TypeConvocation{0, AConseil, AGenre, AConvoque, AObligatoire};
}

} // namespace

TXiConvocationConseil_Base::TXiConvocationConseil_Base(TXiConseilDeClasse &AConseils,
                                                       TXiEleve &AEleves, TXiPersonnel &APersonnels,
                                                       TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiConvocationConseil"_s), FConseils(AConseils), FEleves(AEleves),
      FPersonnels(APersonnels), FResponsables(AResponsables) {
    // One row per person and council. With the person first, the same index also lists everything
    // one person is convened to.
    FIndexConvoqueConseil =
        CreerIndex(true, {u"GenreConvoque"_s, u"NumeroConvoque"_s, u"NumeroConseil"_s});
    // The mode is chosen for each row from its genre: council 7 can hold one president row but
    // several pupil rows. The mode function reads only GenreConvoque, so a key needs nothing else
    // for its mode to be known.
    FIndexConseilGenre =
        CreerIndexAvecMode(AdapterModeIndex<TypeConvocation>([](const TypeConvocation &A) {
                               return A.GenreConvoque == GCC_President
                                          ? TypeModeIndexation::modeUnique
                                          : TypeModeIndexation::modeNonUnique;
                           }),
                           {u"NumeroConseil"_s, u"GenreConvoque"_s});
    FIndexConvoqueObligatoire =
        CreerIndex(false, {u"GenreConvoque"_s, u"NumeroConvoque"_s, u"EstObligatoire"_s});
    Referencements().ProposerIndex(*FIndexConvoqueConseil);
}

void TXiConvocationConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroConseil"_s}, &FConseils, false);
    // GenreConvoque selects the referenced table, so pupil 12 and staff member 12 remain distinct.
    DeclarerReferencementParGenre(InfoType<TypeGenreConvocationConseil>(), false,
                                  {u"NumeroConvoque"_s}, u"GenreConvoque"_s, false);
}

uint32_t TXiConvocationConseil::ConvocationDe(TypeGenreConvocationConseil AGenre,
                                              uint32_t AConvoque, uint32_t AConseil) const {
    const TypeConvocation cle = Cle(AConseil, AGenre, AConvoque);
    return FIndexConvoqueConseil->NumeroDeCle(&cle);
}

uint32_t
TXiConvocationConseil::ConvocationUniqueDuConseil(uint32_t AConseil,
                                                  TypeGenreConvocationConseil AGenre) const {
    const TypeConvocation cle = Cle(AConseil, AGenre, 0);
    // A genre that allows several rows has no single answer, so it gives 0 even when the council
    // has exactly one such row.
    if (FIndexConseilGenre->ModeDe(&cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexConseilGenre->NumeroDeCle(&cle);
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDuConseil(uint32_t AConseil) const {
    return NumerosDeChamp(*FIndexConseilGenre, &TypeConvocation::NumeroConseil, AConseil, 1);
}

TCardinalDynArray
TXiConvocationConseil::ConvocationsDuConseilDeGenre(uint32_t AConseil,
                                                    TypeGenreConvocationConseil AGenre) const {
    const TypeConvocation cle = Cle(AConseil, AGenre, 0);
    return FIndexConseilGenre->NumerosDeCle(&cle);
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDe(TypeGenreConvocationConseil AGenre,
                                                        uint32_t AConvoque) const {
    // The council is left at 0 and not compared, because only genre and person count in the
    // search.
    const TypeConvocation cle = Cle(0, AGenre, AConvoque);
    return FIndexConvoqueConseil->NumerosDeCle(&cle, 2);
}

int32_t TXiConvocationConseil::NombreConvocationsDe(TypeGenreConvocationConseil AGenre,
                                                    uint32_t AConvoque) const {
    const TypeConvocation cle = Cle(0, AGenre, AConvoque);
    return FIndexConvoqueConseil->NombreDeCle(&cle, 2);
}

TypeEnsembleCardinal TXiConvocationConseil::ConseilsDe(TypeGenreConvocationConseil AGenre,
                                                       uint32_t AConvoque) const {
    TypeEnsembleCardinal r;
    // GetExistant suits these numbers because they have just come from the index, so their rows
    // exist. It is used the same way in the methods below.
    for (const uint32_t n : ConvocationsDe(AGenre, AConvoque)) r.Add(GetExistant(n).NumeroConseil);
    return r;
}

TypeListeCardinal TXiConvocationConseil::ConvocationsDeLaPersonneDansLaSession(
    TypeGenreConvocationConseil AGenre, uint32_t AConvoque, uint32_t ASession) const {
    TypeListeCardinal r;
    // The session is not stored in the convocation; it is read through the council, so moving a
    // council to another session changes this answer without touching the convocations.
    for (const uint32_t n : ConvocationsDe(AGenre, AConvoque))
        if (FConseils.GetNumeroSession(GetExistant(n).NumeroConseil) == ASession) r.Append(n);
    return r;
}

TypeListeCardinal TXiConvocationConseil::ConvoquesDuConseil(uint32_t AConseil,
                                                            TypeGenreConvocationConseil AGenre,
                                                            bool AIndispensablesSeuls) const {
    TypeListeCardinal r;
    for (const uint32_t n : ConvocationsDuConseilDeGenre(AConseil, AGenre)) {
        const TypeConvocation &c = GetExistant(n);
        // Returns the number of the person, not of the convocation, and it has meaning only
        // together with AGenre.
        if (!AIndispensablesSeuls || c.EstObligatoire) r.Append(c.NumeroConvoque);
    }
    return r;
}

TypeEnsembleCardinal TXiConvocationConseil::ConvocationsDuConseilDeGenres(
    uint32_t AConseil, TypeGenresConvocationConseil AGenres, bool AIndispensablesSeuls) const {
    TypeEnsembleCardinal r;
    // Walks the known genres and keeps the requested ones, so an empty set of genres gives an
    // empty result.
    for (const TypeGenreConvocationConseil g : GenresConvocationConseil)
        if (AGenres.Contient(g))
            for (const uint32_t n : ConvocationsDuConseilDeGenre(AConseil, g))
                if (!AIndispensablesSeuls || GetExistant(n).EstObligatoire) r.Add(n);
    return r;
}

TypeEnsembleCardinal
TXiConvocationConseil::ConvocationsDeGenres(TypeGenresConvocationConseil AGenres,
                                            bool AIndispensablesSeuls) const {
    TypeEnsembleCardinal r;
    for (const TypeGenreConvocationConseil g : GenresConvocationConseil) {
        if (!AGenres.Contient(g)) continue;
        TypeConvocation cle = Cle(0, g, 0, true);
        // Only the genre is compared, which brings back optional and indispensable rows of every
        // council alike; the loop below then drops the optional ones when asked to.
        const TCardinalDynArray n = FIndexConvoqueObligatoire->NumerosDeCle(&cle, 1);
        for (const uint32_t c : n)
            if (!AIndispensablesSeuls || GetExistant(c).EstObligatoire) r.Add(c);
    }
    return r;
}
