/*
 * Stores relaxation relations, each tying a subject to a resource of some genre, and maintains the
 * one "empty" relation. The subject goes through a table of references that both conversions walk,
 * while the resource is translated separately because its target table depends on the genre. The
 * manager finds or creates the empty relation from the empty class and the empty subject, then
 * gives its number to the in-memory table.
 */
#include "stored/cours/NetRelationAssouplissementMatiereRessource.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

// The first two arguments form the identifier that Libelle() loads, so renaming either one means
// changing it there too.
TAV_RESSOURCE(NetRelationAssouplissementMatiereRessource, RS_Ressource, "Ressource")

namespace {
// Pairs the number in the article with the ident in the stored row and the table that links them.
// A further reference with a fixed table belongs here, where reading and writing both pick it up.
constexpr TReferenceVuz<TypeRelationAssouplissementMatiereRessource,
                        TypeNetRelationAssouplissementMatiereRessource>
    KReferencesAssouplissement[] = {{&TypeRelationAssouplissementMatiereRessource::NumeroMatiere,
                                     &TypeNetRelationAssouplissementMatiereRessource::IdentMatiere,
                                     &TableVuz<&TBaseViVur::XiMatiere>, true}};
// Every genre of resource.
constexpr TEnsembleGenresVuz KGenresRessource = TEnsembleGenresVuz::Premiers(11);
// A function rather than a constant, so the translated text is loaded when a conversion runs and
// not during static initialisation.
QString Libelle() {
    return ChargerChaineRessourceTraduite(NetRelationAssouplissementMatiereRessource_RS_Ressource);
}
} // namespace

void TNetRelationAssouplissementMatiereRessource::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationAssouplissementMatiereRessource &ANet,
    TypeRelationAssouplissementMatiereRessource &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Diagnostic = ANet.Diagnostic;
    AArticle.GenreRessource = ANet.GenreRessource;
    // The genre is copied as it stands, and the set of accepted genres is passed along with the
    // ident for the helper to use.
    AArticle.NumeroRessource = LireReferenceGenreVuz<TypeGenreRessource>(
        *this, KGenresRessource, uint32_t(ANet.GenreRessource), ANet.IdentRessource, Libelle(),
        AErreurs);
    // Source comes before destination: the stored row first here, the article first when writing.
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesAssouplissement);
}

void TNetRelationAssouplissementMatiereRessource::ConvertirVersNet(
    TPtr<IErreur> &AErreurs, const TypeRelationAssouplissementMatiereRessource &AArticle,
    TypeNetRelationAssouplissementMatiereRessource &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Diagnostic = AArticle.Diagnostic;
    ANet.GenreRessource = AArticle.GenreRessource;
    ANet.IdentRessource = EcrireReferenceGenreVuz<TypeGenreRessource>(
        *this, KGenresRessource, uint32_t(AArticle.GenreRessource), AArticle.NumeroRessource,
        Libelle(), AErreurs);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesAssouplissement);
}

void TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::CreerArticlesReferences(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiRelationAssouplissementMatiereRessource) return;
    auto &relations = *b->XiRelationAssouplissementMatiereRessource;
    // The search goes by origin, not by content, so the row is still found if its class or subject
    // has been changed.
    const uint32_t n = ArticleFixe(
        AVerificationSeule, [&] { return relations.NumeroDOrigine(OCRAMR_Vide); }, {}, {},
        [&] {
            // The row operation of the relaxation service's creation from a model
            // (IServiceRelationAssouplissementMatiereRessource.CreerSurModele).
            TypeRelationAssouplissementMatiereRessource r;
            // Must come before the assignments: it gives values to the fields not set below, and
            // run later it could overwrite those that are.
            relations.ValeursParDefautDe(r);
            r.OrigineCreation = OCRAMR_Vide;
            r.Diagnostic = TypeDiagnostic(0);
            r.GenreRessource = TypeGenreRessource::Classe;
            // Read at the moment of creation, so the empty class and the empty subject must
            // already be known to their tables. A missing table gives 0.
            r.NumeroRessource = b->XiClasse ? b->XiClasse->NumeroClasseVide() : 0;
            r.NumeroMatiere = b->XiMatiere ? b->XiMatiere->NumeroMatiereVide() : 0;
            return relations.Creer(r);
        });
    // Passed on whatever the outcome, so the table's number reflects the latest pass, check-only
    // or not.
    relations.SetNumeroAssouplissementVide(n);
}

TNetXi *TInstanciateurRelationAssouplissementMatiereRessource::Instancier(TNetBase &ABase,
                                                                          uint32_t ATaille,
                                                                          uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetRelationAssouplissementMatiereRessource>(),
                            TXiRelationAssouplissementMatiereRessource::ClassType(),
                            QStringLiteral("RELATIONASSOUPLISSEMENTMATIERERESSOURCE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // Declared once the table has been created, since it takes that table, and built on the same
    // in-memory base the manager will later search.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiRelationAssouplissementMatiereRessource::ClassType(),
        Creer<TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource>(
            ABase.BaseXi(), QStringLiteral("RELATIONASSOUPLISSEMENTMATIERERESSOURCE")));
    return net;
}
