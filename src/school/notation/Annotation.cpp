/*
 * Stores annotations by kind, with label, abbreviation and order each unique within it, and
 * separates the user's own from the predefined ones by their origin. That origin, set on new
 * records, decides later whether a row may be changed.
 */
#include "school/notation/Annotation.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiAnnotation_Base::TXiAnnotation_Base() : TXiClientServeur(u"TXiAnnotation"_s) {
    const QString genre = u"GenreAnnotation"_s;
    FIndexGenreLibelle = CreerIndex(true, {genre, u"Libelle^"_s});
    FIndexGenreAbreviation = CreerIndex(true, {genre, u"Abreviation^"_s});
    FIndexGenreOrdre = CreerIndex(true, {genre, u"Ordre"_s});
    // Stricter than the index above: an order can't be reused even in another kind.
    FIndexOrdre = CreerIndex(true, {u"!Ordre"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiAnnotation::ValeursParDefautDe(TypeAnnotation &ARecord) const {
    ViderArticle(&ARecord);
    // Set after the clearing, which would wipe it. EstModifiable tests this value, so a new
    // annotation stays editable.
    ARecord.OrigineCreation = TypeOrigineCreationAnnotation::OCA_Utilisateur;
}

bool TXiAnnotation::EstModifiable(uint32_t ANumero) const {
    const TypeAnnotation *a = Get(ANumero);
    // A row that doesn't exist counts as not modifiable.
    return a && a->OrigineCreation == TypeOrigineCreationAnnotation::OCA_Utilisateur;
}

uint32_t TXiAnnotation::NumeroAnnotationDOrdre(TypeGenreAnnotation AGenre, int32_t AOrdre) const {
    TypeAnnotation cle{};
    cle.GenreAnnotation = AGenre;
    cle.Ordre = AOrdre;
    return FIndexGenreOrdre->NumeroDeCle(&cle);
}

uint32_t TXiAnnotation::NumeroAnnotationDOrigine(TypeOrigineCreationAnnotation AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

int32_t TXiAnnotation::OrdreDAnnotation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAnnotation::Ordre);
}
