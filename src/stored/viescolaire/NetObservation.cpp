/*
 * Converts the observation kinds between their stored rows and TypeObservation, fills the table
 * with its initial kinds, and carries the teachers' encouragement column of bases below 27 over to
 * a predefined kind. Instancier picks the stored form from product and version, then attaches the
 * manager of initial rows and, below 27, the converter. That converter acts only after the pupils'
 * observations are read, through a visibility service obtained from the base. Predefined kinds are
 * recognised by origin, so they can be ensured repeatedly; user kinds cannot, so they are added
 * only to a table that was empty.
 */
#include "stored/viescolaire/NetObservation.h"

#include "stored/contrats/VisibiliteObservation.h"
#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/RelationObservationIndividu.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetObservation, RS_ServiceAbsent,
              "Service de visibilité des observations sur la feuille d'appel absent")

void TNetObservation::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetObservation &ANet,
                                         TypeObservation &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    // Only the low byte carries the origin: a stored 0x0102 is read as 2.
    AArticle.OrigineCreation = TypeOrigineCreationObservation(ANet.OrigineCreation & 0xFF);
    AArticle.Publiable = ANet.Publiable;
}

void TNetObservation::ConvertirVersNet(TPtr<IErreur> &, const TypeObservation &AArticle,
                                       TypeNetObservation &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
    ANet.Publiable = AArticle.Publiable;
}

void TNetObservationAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &,
                                                    const TypeNetObservationAvant27_0_0 &ANet,
                                                    TypeObservation &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    // The old numbers are mapped case by case, not cast as in the current form. A stored 0x0201
    // keeps 1 and becomes OCO_Pre_DefautDeCarnet; 0, 3 or more become a user kind.
    switch (ANet.OrigineCreation & 0xFF) {
    case 1: AArticle.OrigineCreation = OCO_Pre_DefautDeCarnet; break;
    case 2: AArticle.OrigineCreation = OCO_Pre_ObservationParents; break;
    default: AArticle.OrigineCreation = OCO_Utilisateur;
    }
    // The old record has no such field, so it is derived from the origin just mapped and must stay
    // after the switch.
    AArticle.Publiable = AArticle.OrigineCreation != OCO_Utilisateur;
}

// Gives the number of the row, or 0 when there is no table or when a check alone finds nothing.
// With OCO_Utilisateur nothing is looked up, so outside a check each call creates a row, even for
// a label already there.
uint32_t TGestionnaireArticlesInitiauxObservation::AssurerObservation(
    const QString &ALibelle, TypeOrigineCreationObservation AOrigine, bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiObservation) return 0;
    TXiObservation &observations = *b->XiObservation;
    // Only the predefined kinds are found by origin.
    const uint32_t n =
        AOrigine == OCO_Utilisateur ? 0 : observations.NumeroObservationPredefinie(AOrigine);
    if (AVerificationSeule) return n;
    if (n) {
        // The row is rewritten only when its label differs, from a copy of the existing article,
        // so its other fields keep their values. The number found is returned whatever Essayer
        // gives.
        if (observations.Libelle(n) != ALibelle)
            Essayer([&] {
                TypeObservation o = *observations.GetArticleExistant(n);
                o.Libelle = ALibelle;
                observations.Modifier(n, o);
                return n;
            });
        return n;
    }
    return Essayer([&] {
        TypeObservation o = observations.Defaut();
        o.Libelle = ALibelle;
        o.OrigineCreation = AOrigine;
        o.Publiable = AOrigine != OCO_Utilisateur;
        return observations.Creer(o);
    });
}

void TGestionnaireArticlesInitiauxObservation::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiObservation) return;
    // A kind that could be neither found nor made gives 0 and is not declared initial.
    for (const TypeOrigineCreationObservation o :
         {OCO_Pre_DefautDeCarnet, OCO_Pre_ObservationParents, OCO_Pre_Encouragement})
        if (const uint32_t n =
                AssurerObservation(LibelleObservationPredefinie(o), o, AVerificationSeule))
            b->XiObservation->AjouterArticleInitial(n);
}

void TGestionnaireArticlesInitiauxObservation::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    // User kinds have no origin to be found by, so running this on a table that already had rows,
    // even one, would add them again.
    if (ANombreArticlesAvant != 0) return;
    for (const QString &libelle : LibellesObservationsInitiales())
        AssurerObservation(libelle, OCO_Utilisateur, false);
}

TNetXi *TInstanciateurObservation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The old form needs both one of these three products and a version below 27; another product
    // at 26 is read with the current form.
    const bool gamme = ABase.Produit() == PKV_DIZUDO || ABase.Produit() == PKV_TAV ||
                       ABase.Produit() == PKV_DORVANE;
    TNetXi *net = ABase.CreerNetTable(gamme && ABase.VersionBase() < TypeVersion{27, 0, 0}
                                          ? ClasseNetXi<TNetObservationAvant27_0_0>()
                                          : ClasseNetXi<TNetObservation>(),
                                      TXiObservation::ClassType(), QStringLiteral("OBSERVATION"),
                                      TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiObservation::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxObservation>(
                                             ABase.BaseXi(), QStringLiteral("OBSERVATION")));
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // Here the version alone decides, without the product test used for the stored form.
    if (convertisseurs && ABase.VersionBase() < TypeVersion{27}) {
        const TPtr<TRaccordeurColonneEncouragementAvant27_0_0> raccordeur =
            Creer<TRaccordeurColonneEncouragementAvant27_0_0>(
                dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(
            QString::fromUtf16(KNomRaccordeurColonneEncouragementAvant27),
            TPtr<IInterface>(raccordeur->CommeInterface()));
        // The same object is registered twice: by name above, and here against the pupils'
        // observations, whose end of reading triggers it.
        convertisseurs->AjouterConvertisseurPostTable(
            TXiRelationObservationIndividu::ClassType(),
            TPtr<IConvertisseurPostTable>(raccordeur.get()));
    }
    return net;
}

void TRaccordeurColonneEncouragementAvant27_0_0::TraiterPostTable(TPtr<IErreur> &AErreurs,
                                                                  TClass AClasseTable) {
    if (AClasseTable != TXiRelationObservationIndividu::ClassType() || !FBase ||
        !FBase->XiObservation)
        return;
    const QString nom = QString::fromUtf16(KNomRaccordeurColonneEncouragementAvant27);
    TPtr<IVisibiliteObservation> visibilite;
    // Without the service the converter reports an error under its own name and leaves visibility
    // unchanged.
    if (!FBase->TryGetExtension(visibilite)) {
        AjouterErreurFille(
            NouvelleErreur(ChargerChaineRessourceTraduite(NetObservation_RS_ServiceAbsent)),
            AErreurs, nom);
        return;
    }
    const uint32_t encouragement = FBase->XiObservation->NumeroEncouragement();
    if (!encouragement) return;
    try {
        visibilite->RendreVisibleSurFeuilleDAppel(encouragement,
                                                  TypeGenresIndividuAuteur{GIA_Professeur});
    } catch (const std::exception &e) {
        // Not swallowed in silence: the reading goes on, the refusal is reported.
        AjouterErreurFille(NouvelleErreur(MessageExceptionVerification(e)), AErreurs, nom);
    }
}
