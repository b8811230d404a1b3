#include "stored/eleves/NetModeleOrientation.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

#include <array>

TAV_RESSOURCE(NetModeleOrientation, RS_Standard, "Standard")
TAV_RESSOURCE(NetModeleOrientation, RS_CSP, "CSP")
TAV_RESSOURCE(NetModeleOrientation, RS_Secteur, "Secteur")
TAV_RESSOURCE(NetModeleOrientation, RS_EtablissementOrigine, "Etablissement d'origine")
TAV_RESSOURCE(NetModeleOrientation, RS_FillesGarcons, "Filles/Garçons")

namespace {

using TModOr = TypeModeleOrientation;
using CModOr = TypeColonneStatOrientationClasse;
using TOrdreModOr = std::array<CModOr, NombreColonnesStatOrientationClasse>;

#define TAV_C(NOM) ColStatOrientationClasse##NOM
// The columns from rank 1 on.
constexpr TOrdreModOr KOrdreCSP = {TAV_C(CSP),
                                   TAV_C(Nature),
                                   TAV_C(Orientation),
                                   TAV_C(Specialite),
                                   TAV_C(Niveau),
                                   TAV_C(Classe),
                                   TAV_C(Eleve),
                                   TAV_C(Sexe),
                                   TAV_C(EtablissementOrigine),
                                   TAV_C(Zone),
                                   TAV_C(SecteurDActivite),
                                   TAV_C(Options),
                                   TAV_C(Cycle),
                                   TAV_C(Etablissement),
                                   TAV_C(Origine),
                                   TAV_C(ReponseCE),
                                   TAV_C(CommentaireCE),
                                   TAV_C(ReponseParent)};
constexpr TOrdreModOr KOrdreSecteur = {TAV_C(SecteurDActivite),
                                       TAV_C(Orientation),
                                       TAV_C(Specialite),
                                       TAV_C(Sexe),
                                       TAV_C(Nature),
                                       TAV_C(Niveau),
                                       TAV_C(Classe),
                                       TAV_C(Eleve),
                                       TAV_C(EtablissementOrigine),
                                       TAV_C(Zone),
                                       TAV_C(CSP),
                                       TAV_C(Options),
                                       TAV_C(Cycle),
                                       TAV_C(Etablissement),
                                       TAV_C(Origine),
                                       TAV_C(ReponseCE),
                                       TAV_C(CommentaireCE),
                                       TAV_C(ReponseParent)};
constexpr TOrdreModOr KOrdreEtablissementOrigine = {TAV_C(EtablissementOrigine),
                                                    TAV_C(Orientation),
                                                    TAV_C(Eleve),
                                                    TAV_C(Classe),
                                                    TAV_C(Specialite),
                                                    TAV_C(Options),
                                                    TAV_C(Etablissement),
                                                    TAV_C(Niveau),
                                                    TAV_C(Nature),
                                                    TAV_C(Cycle),
                                                    TAV_C(Sexe),
                                                    TAV_C(Zone),
                                                    TAV_C(SecteurDActivite),
                                                    TAV_C(CSP),
                                                    TAV_C(Origine),
                                                    TAV_C(ReponseCE),
                                                    TAV_C(CommentaireCE),
                                                    TAV_C(ReponseParent)};
constexpr TOrdreModOr KOrdreFillesGarcons = {TAV_C(Sexe),          TAV_C(Orientation),
                                             TAV_C(Eleve),         TAV_C(Classe),
                                             TAV_C(Specialite),    TAV_C(Options),
                                             TAV_C(Etablissement), TAV_C(Niveau),
                                             TAV_C(Nature),        TAV_C(EtablissementOrigine),
                                             TAV_C(Zone),          TAV_C(SecteurDActivite),
                                             TAV_C(CSP),           TAV_C(Cycle),
                                             TAV_C(Origine),       TAV_C(ReponseCE),
                                             TAV_C(CommentaireCE), TAV_C(ReponseParent)};

// A new layout of its label and origin: the default widths, its ranks, the columns shown
// before AVisiblesAvantRang (0: all but the three of the council and parents' answers).
TModOr NouveauModeleModOr(const TXiModeleOrientation &AModeles, const QString &ALibelle,
                          TypeOrigineCreationModeleOrientation AOrigine, const TOrdreModOr &AOrdre,
                          uint32_t AVisiblesAvantRang) {
    TModOr m = AModeles.Defaut();
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    for (int r = 0; r < NombreColonnesStatOrientationClasse; ++r)
        m.TabRangCol[AOrdre[r]] = uint32_t(r + 1);
    for (int c = 0; c < NombreColonnesStatOrientationClasse; ++c)
        m.TabVisibleCol[c] =
            AVisiblesAvantRang
                ? m.TabRangCol[c] < AVisiblesAvantRang
                : c != TAV_C(ReponseCE) && c != TAV_C(CommentaireCE) && c != TAV_C(ReponseParent);
    return m;
}
#undef TAV_C

} // namespace

void TGestionnaireArticlesInitiauxModeleOrientation::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiModeleOrientation) return;
    TXiModeleOrientation &modeles = *b->XiModeleOrientation;
    const auto texte = [](const TChaineRessource &A) { return ChargerChaineRessourceTraduite(A); };
    const auto deLibelle = [&](const QString &ALibelle) {
        return PremierTel(modeles, [&](const TModOr &A) { return A.Libelle == ALibelle; });
    };
    const auto avecOrigine = [&](uint32_t ANumero, TypeOrigineCreationModeleOrientation AOrigine) {
        TModOr m = *modeles.GetArticleExistant(ANumero);
        m.OrigineCreation = AOrigine;
        modeles.Modifier(ANumero, m);
        return ANumero;
    };

    // "Standard": its ranks are never changed, its columns and widths always set.
    if (!PremierDOrigine(modeles, OCMO_Pre_Standard) && !AVerificationSeule) {
        const QString libelle = texte(NetModeleOrientation_RS_Standard);
        Essayer([&] {
            uint32_t n = deLibelle(libelle);
            if (!n) {
                // The row operation of the orientation-model service's creation by label
                // (IServiceModeleOrientation.Creer).
                TModOr m = modeles.Defaut();
                m.Libelle = libelle;
                n = modeles.Creer(m);
            }
            TModOr m = *modeles.GetArticleExistant(n);
            TModOr defaut = modeles.Defaut();
            m.OrigineCreation = OCMO_Pre_Standard;
            for (int c = 0; c < NombreColonnesStatOrientationClasse; ++c) {
                m.TabVisibleCol[c] = c != ColStatOrientationClasseReponseCE &&
                                     c != ColStatOrientationClasseCommentaireCE;
                m.TabLargeurCol[c] = defaut.TabLargeurCol[c];
            }
            modeles.Modifier(n, m);
            return n;
        });
    }

    const struct {
        TypeOrigineCreationModeleOrientation origine;
        const TChaineRessource &libelle;
        const TOrdreModOr &ordre;
        uint32_t visiblesAvantRang;
        bool adopte; // a user's layout of the label takes the origin
    } lignes[] = {
        {OCMO_Pre_CSP, NetModeleOrientation_RS_CSP, KOrdreCSP, 0, true},
        {OCMO_Pre_Secteur, NetModeleOrientation_RS_Secteur, KOrdreSecteur, 0, true},
        {OCMO_Pre_EtablissementOrigine, NetModeleOrientation_RS_EtablissementOrigine,
         KOrdreEtablissementOrigine, 8, false},
        {OCMO_Pre_FillesGarcons, NetModeleOrientation_RS_FillesGarcons, KOrdreFillesGarcons, 8,
         false},
    };
    for (const auto &l : lignes) {
        const QString libelle = texte(l.libelle);
        ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(modeles, l.origine); },
            [&] { return deLibelle(libelle); },
            [&](uint32_t ANumero) {
                if (l.adopte) avecOrigine(ANumero, l.origine);
            },
            [&] {
                // The row operation of the orientation-model service's creation from a model
                // (IServiceModeleOrientation.CreerSurModele).
                return modeles.Creer(
                    NouveauModeleModOr(modeles, libelle, l.origine, l.ordre, l.visiblesAvantRang));
            });
    }
}

TNetXi *TInstanciateurModeleOrientation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetModeleOrientation>(), TXiModeleOrientation::ClassType(),
                            QStringLiteral("MODELEORIENTATION"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiModeleOrientation::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxModeleOrientation>(
                                             ABase.BaseXi(), QStringLiteral("MODELEORIENTATION")));
    return net;
}
