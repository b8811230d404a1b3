/*
 * Creates the handler of the medical symptoms table and supplies its seven predefined symptoms.
 * Instancier declares the manager for the table, and CreerArticlesInitiaux goes through the
 * predefined list, giving ArticleFixe the means to find, adopt or create each row. A symptom is
 * identified by its origin, with its translated label as the second way to find it.
 */
#include "stored/viescolaire/NetSymptomeMedical.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "school/base/BaseViVur.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_SymptomeMedical, RS_Brulure, "Brûlure")
TAV_RESSOURCE(NetTableVuz_SymptomeMedical, RS_Coupure, "Coupure")
TAV_RESSOURCE(NetTableVuz_SymptomeMedical, RS_Fievre, "Fièvre")
TAV_RESSOURCE(NetTableVuz_SymptomeMedical, RS_Foulure, "Foulure")
TAV_RESSOURCE(NetTableVuz_SymptomeMedical, RS_MauxDeTete, "Maux de tête")
TAV_RESSOURCE(NetTableVuz_SymptomeMedical, RS_MauxDeVentre, "Maux de ventre")
TAV_RESSOURCE(NetTableVuz_SymptomeMedical, RS_MembreCasse, "Membre cassé")

void TGestionnaireArticlesInitiauxSymptomeMedical::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiSymptomeMedical) return;
    TXiSymptomeMedical &symptomes = *b->XiSymptomeMedical;
    struct TPredefini {
        TypeOrigineCreationSymptomeMedical Origine;
        const TChaineRessource *Libelle;
    };
    // Each origin is paired with its label in the entry itself, so the order of this list does not
    // have to follow the enumeration.
    const TPredefini predefinis[] = {
        {OCSM_Pre_Brulure, &NetTableVuz_SymptomeMedical_RS_Brulure},
        {OCSM_Pre_Coupure, &NetTableVuz_SymptomeMedical_RS_Coupure},
        {OCSM_Pre_Fievre, &NetTableVuz_SymptomeMedical_RS_Fievre},
        {OCSM_Pre_Foulure, &NetTableVuz_SymptomeMedical_RS_Foulure},
        {OCSM_Pre_MauxDeTete, &NetTableVuz_SymptomeMedical_RS_MauxDeTete},
        {OCSM_Pre_MauxDeVentre, &NetTableVuz_SymptomeMedical_RS_MauxDeVentre},
        {OCSM_Pre_MembreCasse, &NetTableVuz_SymptomeMedical_RS_MembreCasse}};
    for (const TPredefini &p : predefinis) {
        // The label is in the language in use, so a row made under another language is recognised
        // by its origin rather than by this text.
        const QString libelle = ChargerChaineRessourceTraduite(*p.Libelle);
        // The functions capture p and libelle by reference, so they are valid only during this
        // call and must not be kept.
        ArticleFixe(
            AVerificationSeule, [&] { return symptomes.NumeroDOrigine(p.Origine); },
            [&] { return symptomes.NumeroDeLibelle(libelle); },
            [&](uint32_t ANumero) {
                // Only the origin changes: the row keeps its label and its other fields.
                TypeSymptomeMedical s = *symptomes.GetArticleExistant(ANumero);
                s.OrigineCreation = p.Origine;
                symptomes.Modifier(ANumero, s);
            },
            // The row operation of the symptom service's creation, given its origin.
            [&] {
                return symptomes.Creer(TypeSymptomeMedical{0, p.Origine, libelle});
            });
    }
}

TNetXi *TInstanciateurSymptomeMedical::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    // Shared by the table and its manager, so that both use the same name.
    const QString tag = QStringLiteral("SYMPTOMEMEDICAL");
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetSymptomeMedical>(), TXiSymptomeMedical::ClassType(), tag,
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiSymptomeMedical::ClassType(),
        Creer<TGestionnaireArticlesInitiauxSymptomeMedical>(ABase.BaseXi(), tag));
    return net;
}
