/*
 * Keeps the table of relaxations and answers lookups from its indexes. The constructor builds the
 * indexes that every search here uses, and the references tie each row to a subject and to a
 * resource whose table depends on the row's genre. Searches fill a temporary record with the key
 * fields, then ask the index for one number or a list. The number of the empty relaxation is held
 * apart and protects that row from deletion.
 */
#include "school/cours/RelationAssouplissementMatiereRessource.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/Matiere.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationAssouplissementMatiereRessource;

TXiRelationAssouplissementMatiereRessource_Base::TXiRelationAssouplissementMatiereRessource_Base(
    TXiClasse &AClasses, TXiMatiere &AMatieres)
    : TXiClientServeur(u"TXiRelationAssouplissementMatiereRessource"_s), FClasses(AClasses),
      FMatieres(AMatieres) {
    // The diagnostic comes first so that ExisteAssouplissementDeDiagnostic can search this index
    // on that column alone; another column order would break it.
    FIndexCle = CreerIndex(
        true, {u"Diagnostic"_s, u"GenreRessource"_s, u"NumeroRessource"_s, u"NumeroMatiere"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexRessource = CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    Referencements().ProposerIndex(*FIndexRessource);
    Referencements().ProposerIndex(*FIndexMatiere);
}

void TXiRelationAssouplissementMatiereRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    // NumeroRessource has no fixed target: the genre in the same row picks the table in which the
    // number is looked up.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

void TXiRelationAssouplissementMatiereRessource::ValeursParDefautDe(TypeRelation &ARecord) const {
    // Clearing comes first, since it would wipe the origin set on the next line.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCRAMR_Utilisateur;
}

bool TXiRelationAssouplissementMatiereRessource::EstSupprimable(uint32_t ANumero) const {
    // While the held number is still 0, this refuses no real row.
    return ANumero != FAssouplissementVide;
}

uint32_t TXiRelationAssouplissementMatiereRessource::NumeroDeCle(TypeDiagnostic ADiagnostic,
                                                                 TypeGenreRessource AGenre,
                                                                 uint32_t ANumeroRessource,
                                                                 uint32_t ANumeroMatiere) const {
    TypeRelation cle{};
    cle.Diagnostic = ADiagnostic;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexCle->NumeroDeCle(&cle);
}

uint32_t TXiRelationAssouplissementMatiereRessource::NumeroDOrigine(
    TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) const {
    // The leading :: is required: inside the class, the plain name finds this one-parameter method
    // and hides the free function.
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TCardinalDynArray
TXiRelationAssouplissementMatiereRessource::AssouplissementsDeClasse(uint32_t ANumeroClasse) const {
    // Both columns of the index are filled: class 12 and a resource 12 of another genre share a
    // number, and the genre tells them apart.
    TypeRelation cle{};
    cle.GenreRessource = TypeGenreRessource::Classe;
    cle.NumeroRessource = ANumeroClasse;
    return FIndexRessource->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationAssouplissementMatiereRessource::AssouplissementsDeMatiere(
    uint32_t ANumeroMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeRelation::NumeroMatiere, ANumeroMatiere);
}

bool TXiRelationAssouplissementMatiereRessource::ExisteAssouplissementDeDiagnostic(
    TypeDiagnostic ADiagnostic) const {
    return NumeroDeChamp(*FIndexCle, &TypeRelation::Diagnostic, ADiagnostic, 1) != 0;
}
