/*
 * Reads the older layouts of the individual project table, fills the table with its predefined
 * projects and registers it with a base. The instantiator picks a converter class from the base's
 * version, then declares the handler of initial rows for the same table. The older converters make
 * up for what their records lack: the code comes from the origin and, below 26, some origins come
 * from the label. The handler finds rows by origin, so a wrong origin set on reading could make it
 * create a second row for the same kind.
 */
#include "stored/suivi/NetProjetIndividuel.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include <utility>

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/InformationApplication.h"

// The label texts serve as labels of the predefined rows and, for PAP, PAS and PPRE, as the labels
// recognised in records below 26. Changing one of those three or its translation also changes
// which old rows are recognised.
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_PAI, "PAI")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_PPS, "PPS")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_PAP, "PAP")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_PAS, "PAS")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_PPRE, "PPRE")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_ULIS, "ULIS")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_SEGPA, "SEGPA")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_UPE2A, "UPE2A")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_CTR, "Contrat de réussite")
TAV_RESSOURCE(NetTableVuz_ProjetIndividuel, RS_OrigineInconnue,
              "OrigineCreation : origine inconnue %d")

namespace {

// The code the older layouts did not store, from the origin.
QString CodeDeOrigineProjet(TypeOrigineCreationProjetIndividuel AOrigine) {
    // Only these four origins yield a code. The others, OCPrI_PAS and OCPrI_Utilisateur among
    // them, get none, which agrees with the predefined PAS row.
    switch (AOrigine) {
    case OCPrI_PAI: return QStringLiteral("PAI");
    case OCPrI_PPS: return QStringLiteral("PPS");
    case OCPrI_PAP: return QStringLiteral("PAP");
    case OCPrI_PPRE: return QStringLiteral("PPRE");
    default: return QString();
    }
}

} // namespace

void TNetProjetIndividuelAvant2017::ConvertirDepuisNet(TPtr<IErreur> &,
                                                       const TypeNetProjetIndividuelAvant2017 &ANet,
                                                       TypeProjetIndividuel &AArticle, uint8_t) {
    // PublicationBulletin has no source in this record, so it is not assigned and AArticle keeps
    // the value it came in with.
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Code = ANet.Code;
}

void TNetProjetIndividuelAvant27::ConvertirDepuisNet(TPtr<IErreur> &,
                                                     const TypeNetProjetIndividuelAvant27 &ANet,
                                                     TypeProjetIndividuel &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Code = CodeDeOrigineProjet(ANet.OrigineCreation);
}

void TNetProjetIndividuelAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                     const TypeNetProjetIndividuelAvant26 &ANet,
                                                     TypeProjetIndividuel &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    // The three old origins keep their ordinals; any other is the user's, and said.
    if (ANet.OrigineCreation <= OCPrI_Utilisateur)
        AArticle.OrigineCreation = TypeOrigineCreationProjetIndividuel(ANet.OrigineCreation);
    else {
        // The row is kept despite the unknown value, whose raw number goes into the error text.
        // The label test below may still replace this fallback, but the error stays reported.
        AArticle.OrigineCreation = OCPrI_Utilisateur;
        AjouterErreurDeserialisation(
            this, AErreurs,
            Format(ChargerChaineRessourceTraduite(NetTableVuz_ProjetIndividuel_RS_OrigineInconnue),
                   int(ANet.OrigineCreation)));
    }
    const std::pair<const TChaineRessource *, TypeOrigineCreationProjetIndividuel> libelles[] = {
        {&NetTableVuz_ProjetIndividuel_RS_PAP, OCPrI_PAP},
        {&NetTableVuz_ProjetIndividuel_RS_PAS, OCPrI_PAS},
        {&NetTableVuz_ProjetIndividuel_RS_PPRE, OCPrI_PPRE}};
    // The label wins over the stored origin, whichever it was: with untranslated texts, a row
    // stored as OCPrI_Utilisateur and labelled "PPRE" ends with origin OCPrI_PPRE and code "PPRE".
    // The comparison is case-sensitive, so "ppre" matches nothing.
    for (const auto &[libelle, origine] : libelles)
        if (ANet.Libelle == ChargerChaineRessourceTraduite(*libelle)) {
            AArticle.OrigineCreation = origine;
            break;
        }
    // This has to follow the label test because it needs the final origin; computed earlier, the
    // "PPRE" row above would get no code.
    AArticle.Code = CodeDeOrigineProjet(AArticle.OrigineCreation);
}

void TGestionnaireArticlesInitiauxProjetIndividuel::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiProjetIndividuel) return;
    TXiProjetIndividuel &projets = *b->XiProjetIndividuel;
    struct TProjetPredefini {
        QString Libelle, Code;
        TypeOrigineCreationProjetIndividuel Origine;
    };
    const auto r = [](const TChaineRessource &ALibelle) {
        return ChargerChaineRessourceTraduite(ALibelle);
    };
    // Labels come from translated resources but codes are literals, so the codes do not vary with
    // the language.
    QList<TProjetPredefini> predefinis = {
        {r(NetTableVuz_ProjetIndividuel_RS_PAI), QStringLiteral("PAI"), OCPrI_PAI},
        {r(NetTableVuz_ProjetIndividuel_RS_PPS), QStringLiteral("PPS"), OCPrI_PPS},
        {r(NetTableVuz_ProjetIndividuel_RS_PAP), QStringLiteral("PAP"), OCPrI_PAP},
        {r(NetTableVuz_ProjetIndividuel_RS_PAS), QString(), OCPrI_PAS},
        {r(NetTableVuz_ProjetIndividuel_RS_PPRE), QStringLiteral("PPRE"), OCPrI_PPRE},
        {r(NetTableVuz_ProjetIndividuel_RS_ULIS), QStringLiteral("ULIS"), OCPrI_ULIS},
        {r(NetTableVuz_ProjetIndividuel_RS_SEGPA), QStringLiteral("SEGPA"), OCPrI_SEGPA},
        {r(NetTableVuz_ProjetIndividuel_RS_UPE2A), QStringLiteral("UPE2A"), OCPrI_UPE2A},
        {r(NetTableVuz_ProjetIndividuel_RS_CTR), QStringLiteral("CTR"), OCPrI_CTR}};
    // The Italian arrangements: asked when the step runs, not when the table is registered.
    TPtr<IInformationApplication> information;
    // The order of the test matters: information is used only once TryGetExtension has succeeded.
    if (b->TryGetExtension(information) && information->PaysDistribution() == ITALIE)
        predefinis +=
            {{QStringLiteral("Alunno/a con disabilità"), QStringLiteral("49"), OCPrI_Disable},
             {QStringLiteral("Alunno/a con DSA"), QStringLiteral("50"), OCPrI_DSA},
             {QStringLiteral("Alunno/a con disabilità, non autonomo che necessita di "
                             "assistenza di base"),
              QStringLiteral("51"), OCPrI_DisableNonAutonome}};
    for (const TProjetPredefini &p : predefinis) {
        // Found by its origin; a row found keeps its label and code.
        uint32_t numero = projets.NumeroDeOrigine(p.Origine);
        // With AVerificationSeule a missing kind is not created: its number stays 0 and the
        // protection below is skipped. Kinds already present are still protected.
        if (!numero && !AVerificationSeule)
            numero = Essayer([&] {
                // The row operation of the project service's creation
                // (IServiceProjetIndividuel.Creer).
                TypeProjetIndividuel projet = projets.Defaut();
                // Starting from the table's default row gives a value to the fields not set here,
                // such as PublicationBulletin.
                projet.Libelle = p.Libelle;
                projet.Code = p.Code;
                projet.OrigineCreation = p.Origine;
                return projets.Creer(projet);
            });
        if (numero) projets.ProtegerProjet(numero);
    }
}

TNetXi *TInstanciateurProjetIndividuel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    // Each version is the exclusive upper bound of its layout, in ascending order: a base at 25
    // takes Avant26, one at 26 takes Avant27, one at 27 takes Avant2017, and one at 2017 or above
    // takes the current class.
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                         {{{26}, ClasseNetXi<TNetProjetIndividuelAvant26>()},
                                          {{27}, ClasseNetXi<TNetProjetIndividuelAvant27>()},
                                          {{2017}, ClasseNetXi<TNetProjetIndividuelAvant2017>()}},
                                         ClasseNetXi<TNetProjetIndividuel>()),
                            TXiProjetIndividuel::ClassType(), QStringLiteral("PROJETINDIVIDUEL"),
                            TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
    // The handler is declared for the net table just created, so this has to follow CreerNetTable;
    // the class type and table name repeat those given above and must be kept in step.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiProjetIndividuel::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxProjetIndividuel>(
                                             ABase.BaseXi(), QStringLiteral("PROJETINDIVIDUEL")));
    return net;
}
