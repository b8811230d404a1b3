/*
 * Converts staff functions between file and memory, upgrades those of files below 26, and makes
 * sure that the predefined functions exist. The current layout is copied field by field in both
 * directions, while the older one is only read, and its functions of the genre "other" are sorted
 * again by their name. Instancier chooses between the two forms, then attaches the manager of the
 * initial articles to the table it has just created. That manager goes through the predefined
 * functions one by one and reserves each of them.
 */
#include "stored/personnels/NetFonctionPersonnel.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/OrigineCreationFonctionPersonnel.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/texte/ExpressionReguliere.h"

// The class [èe] accepts the letter with or without its accent, so "Infirmière" and "infirmiere"
// both match.
TAV_RESSOURCE(NetFonctionPersonnel, RS_MotifInfirmiere, "infirmi[èe]re")
TAV_RESSOURCE(NetFonctionPersonnel, RS_MotifInfirmieres, "infirmi[èe]res")
TAV_RESSOURCE(NetFonctionPersonnel, RS_MotifMedecin, "m[ée]decin")
TAV_RESSOURCE(NetFonctionPersonnel, RS_MotifMedecins, "m[ée]decin")

namespace {

using enum TypeOrigineCreationFonctionPersonnel;

// "(a[.]*)|(b[.]*)", case ignored, matched anywhere in the name.
bool NommeParMotifs(const QString &ANom, const TChaineRessource &AMotif1,
                    const TChaineRessource &AMotif2) {
    // With untranslated nurse patterns this gives "(infirmi[èe]re[.]*)|(infirmi[èe]res[.]*)". The
    // two-argument arg replaces both markers in one pass, so a percent sign in the first pattern
    // is not taken for a marker.
    const QString motif =
        QStringLiteral("(%1[.]*)|(%2[.]*)")
            .arg(ChargerChaineRessourceTraduite(AMotif1), ChargerChaineRessourceTraduite(AMotif2));
    return TExpressionReguliere(motif, TExpressionReguliere::erSansCasse).Correspond(ANom);
}

} // namespace

void TNetFonctionPersonnel::ConvertirDepuisNet(TPtr<IErreur> &,
                                               const TypeNetFonctionPersonnel &ANet,
                                               TypeFonctionPersonnel &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Nom = ANet.Nom;
    AArticle.GenreFonction = ANet.GenreFonction;
}

void TNetFonctionPersonnel::ConvertirVersNet(TPtr<IErreur> &, const TypeFonctionPersonnel &AArticle,
                                             TypeNetFonctionPersonnel &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Nom = AArticle.Nom;
    ANet.GenreFonction = AArticle.GenreFonction;
}

void TNetFonctionPersonnelAvant26_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetFonctionPersonnelAvant26_0_0 &ANet,
    TypeFonctionPersonnel &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    // The cast keeps the number, so the current enumeration must give the values 0 to 5 the
    // meaning they had in the older one.
    AArticle.OrigineCreation = TypeOrigineCreationFonctionPersonnel(ANet.OrigineCreation);
    // The genres 0 to 4 also keep their number. FP_Autre26_0_0, which is 5, is never cast: its
    // successor is set by name below, or replaced by the medical genre.
    if (ANet.GenreFonction != FP_Autre26_0_0) {
        AArticle.GenreFonction = TypeGenreFonctionPersonnel(ANet.GenreFonction);
        return;
    }
    // Overwrites the name and the origin already copied above, so it has to run after them. The
    // stored wording is lost: a function named "Infirmière scolaire" takes the standard label of
    // OCFP_Infirmier.
    const auto medical = [&](TypeOrigineCreationFonctionPersonnel AOrigine) {
        AArticle.Nom = LibelleOrigineCreationFonctionPersonnel(AOrigine);
        AArticle.OrigineCreation = AOrigine;
        AArticle.GenreFonction = FP_Medical;
    };
    // The patterns are tested against the stored name in ANet, and only for the genre "other"; a
    // function of another genre has already returned with its own name.
    if (NommeParMotifs(ANet.Nom, NetFonctionPersonnel_RS_MotifInfirmiere,
                       NetFonctionPersonnel_RS_MotifInfirmieres))
        medical(OCFP_Infirmier);
    else if (NommeParMotifs(ANet.Nom, NetFonctionPersonnel_RS_MotifMedecin,
                            NetFonctionPersonnel_RS_MotifMedecins))
        medical(OCFP_Medecin);
    else
        AArticle.GenreFonction = FP_Autre;
}

void TGestionnaireArticlesInitiauxFonctionPersonnel::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Without a base of the expected kind, or without the function table in it, there is nothing
    // to fill.
    if (!b || !b->XiFonctionPersonnel) return;
    TXiFonctionPersonnel &fonctions = *b->XiFonctionPersonnel;
    // Pairs each predefined origin with the genre it gets when the function has to be made; a
    // function that is found is not changed by this code.
    const struct {
        TypeOrigineCreationFonctionPersonnel Origine;
        TypeGenreFonctionPersonnel Genre;
    } lignes[] = {{OCFP_Professeur, FP_Autre},    {OCFP_AssistanteSociale, FP_Administratif},
                  {OCFP_Proviseur, FP_Direction}, {OCFP_Surveillant, FP_Encadrement},
                  {OCFP_CPE, FP_DirIzirorar},     {OCFP_Medecin, FP_Medical},
                  {OCFP_Infirmier, FP_Medical}};
    for (const auto &l : lignes) {
        const QString nom = LibelleOrigineCreationFonctionPersonnel(l.Origine);
        // The searches and the creation are passed as lambdas, so ArticleFixe runs only those it
        // needs. The label searched for is also the one given to a new function, whose Ident is
        // passed as 0.
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return fonctions.NumeroDeOrigineCreation(l.Origine); },
            [&] { return fonctions.NumeroDeNom(nom); }, {},
            [&] {
                // The row operation of the staff-function service's creation on a model
                // (IServiceFonctionPersonnel.CreerSurModele).
                return fonctions.Creer(TypeFonctionPersonnel{0, l.Origine, nom, l.Genre});
            });
        // Reached on each turn of the loop, so a function that already existed is reserved just
        // like a new one.
        fonctions.AjouterFonctionReservee(n);
    }
}

TNetXi *TInstanciateurFonctionPersonnel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    // A base of version 25 reads through the older form, one of version 26 through the current
    // form.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetFonctionPersonnelAvant26_0_0>()}},
                     ClasseNetXi<TNetFonctionPersonnel>()),
        TXiFonctionPersonnel::ClassType(), QStringLiteral("FONCTIONPERSONNEL"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    // Needs the table created above, hence the local variable instead of a direct return.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiFonctionPersonnel::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxFonctionPersonnel>(
                                             ABase.BaseXi(), QStringLiteral("FONCTIONPERSONNEL")));
    return net;
}
