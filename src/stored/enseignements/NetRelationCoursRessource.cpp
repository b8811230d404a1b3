/*
 * Converts the resources of a course between their stored and in-memory forms, for the current
 * layout and for the one read below 26. Both readings go through one shared template, then each
 * sets the room reassignment, which only the current layout stores. The resource's table depends
 * on its genre, and the genres accepted depend on the layout. Instancier picks the table class
 * from the version of the base, so each class only meets rows of its own layout.
 */
#include "stored/enseignements/NetRelationCoursRessource.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetRelationCoursRessource, RS_Ressource, "Ressource")

namespace {

using enum TypeGenreRessource;

// The genres a course holds, and those the layouts below 26 knew.
constexpr TEnsembleGenresVuz KGenresRessourcesCours =
    GenresVuz(Professeur, Groupe, Classe, PartieDivision, Salle, Personnel, Materiel);
// Lacks Personnel and Materiel: an equipment row in a version 25 base is reported as a refused
// genre, while the same row in a version 26 base is accepted.
constexpr TEnsembleGenresVuz KGenresRessourcesCoursAvant26 =
    GenresVuz(Professeur, Groupe, Classe, PartieDivision, Salle);

// What both layouts read alike: the genre refused is reported, and the resource looked up in
// the table of the stored genre all the same (a genre beyond the enumeration has none: a
// failed reference).
template <class TNet>
void LireRelationCoursRessource(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                                TypeRelationCoursRessource &AArticle, TEnsembleGenresVuz AGenres) {
    // The pointer may be null; the fixed tables below are then passed as nullptr. The table of the
    // resource is asked from ATable instead.
    const TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    // This template relies on the two layouts using the same field names. SalleReaffectable is not
    // set here because the older layout has no such field, so each caller must set it afterwards.
    AArticle.GenreRessource = ANet.GenreRessource;
    AArticle.NomGroupe = ANet.NomGroupe;
    AArticle.DomaineRelation = ANet.DomaineRelation;
    AArticle.RessourceObligatoire = ANet.RessourceObligatoire;
    AArticle.NumeroCours =
        TraduireIdentEnNumero(b ? b->XiCours : nullptr, ANet.IdentCours, true, &ATable, AErreurs);
    // The genre is tested as a plain number, so a stored value beyond the enumeration can be
    // refused as well. The test only adds an error and does not return, so the links below are
    // still translated.
    if (!AGenres.Contient(uint32_t(ANet.GenreRessource)))
        AjouterErreurDeserialisation(
            &ATable, AErreurs,
            TNetViVur::MessageGenreSansTable(
                ChargerChaineRessourceTraduite(NetRelationCoursRessource_RS_Ressource)));
    // Uses the genre as stored, whatever the outcome of the test above. A pupil genre, for
    // example, adds the genre error and is then looked up in the pupils' table, so the row keeps
    // its target if that pupil exists.
    AArticle.NumeroRessource = TraduireIdentEnNumero(
        ATable.TableDeGenre<TypeGenreRessource>(uint32_t(ANet.GenreRessource)), ANet.IdentRessource,
        true, &ATable, AErreurs);
    AArticle.NumeroAlternance = TraduireIdentEnNumero(
        b ? b->XiAlternance : nullptr, ANet.IdentAlternance, true, &ATable, AErreurs);
    // Passed with false because a row may have no weighting; the alternance and the subject around
    // it are required.
    AArticle.NumeroPonderation = TraduireIdentEnNumero(
        b ? b->XiPonderation : nullptr, ANet.IdentPonderation, false, &ATable, AErreurs);
    AArticle.NumeroMatiere = TraduireIdentEnNumero(b ? b->XiMatiere : nullptr, ANet.IdentMatiere,
                                                   true, &ATable, AErreurs);
}

} // namespace

void TNetRelationCoursRessource::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetRelationCoursRessource &ANet,
                                                    TypeRelationCoursRessource &AArticle, uint8_t) {
    // The shared part fills in everything but the room reassignment, which the next line takes
    // from the row.
    LireRelationCoursRessource(*this, AErreurs, ANet, AArticle, KGenresRessourcesCours);
    AArticle.SalleReaffectable = ANet.SalleReaffectable;
}

// Writes only the current layout, so the room reassignment goes out with the other fields. The
// required and optional links are the same as in LireRelationCoursRessource, and the two must be
// kept in step.
void TNetRelationCoursRessource::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                  const TypeRelationCoursRessource &AArticle,
                                                  TypeNetRelationCoursRessource &ANet, uint8_t,
                                                  uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.GenreRessource = AArticle.GenreRessource;
    ANet.NomGroupe = AArticle.NomGroupe;
    ANet.DomaineRelation = AArticle.DomaineRelation;
    ANet.RessourceObligatoire = AArticle.RessourceObligatoire;
    ANet.SalleReaffectable = AArticle.SalleReaffectable;
    // The course is required, as on reading, and a missing base again passes nullptr as the table.
    ANet.IdentCours =
        TraduireNumeroEnIdent(b ? b->XiCours : nullptr, AArticle.NumeroCours, true, this, AErreurs);
    // No genre test on writing: the row goes out as the base holds it.
    ANet.IdentRessource =
        TraduireNumeroEnIdent(TableDeGenre<TypeGenreRessource>(uint32_t(AArticle.GenreRessource)),
                              AArticle.NumeroRessource, true, this, AErreurs);
    ANet.IdentAlternance = TraduireNumeroEnIdent(b ? b->XiAlternance : nullptr,
                                                 AArticle.NumeroAlternance, true, this, AErreurs);
    ANet.IdentPonderation = TraduireNumeroEnIdent(
        b ? b->XiPonderation : nullptr, AArticle.NumeroPonderation, false, this, AErreurs);
    ANet.IdentMatiere = TraduireNumeroEnIdent(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere,
                                              true, this, AErreurs);
}

void TNetRelationCoursRessourceAvant26_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationCoursRessourceAvant26_0_0 &ANet,
    TypeRelationCoursRessource &AArticle, uint8_t) {
    LireRelationCoursRessource(*this, AErreurs, ANet, AArticle, KGenresRessourcesCoursAvant26);
    // The older row has no value to read, so a fixed one is set; without this line the field would
    // keep whatever the caller's record held.
    AArticle.SalleReaffectable = cSalleReaffectableRepartition;
}

TNetXi *TInstanciateurRelationCoursRessource::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetRelationCoursRessourceAvant26_0_0>()}},
                     ClasseNetXi<TNetRelationCoursRessource>()),
        TXiRelationCoursRessource::ClassType(), QStringLiteral("RELATIONCOURSRESSOURCE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {9, 0, 0, 0}}}),
        ATaille, AOption, false);
}
