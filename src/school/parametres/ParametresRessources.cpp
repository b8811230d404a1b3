/*
 * Builds the default names of class parts, partitions, split parts and groups in the interface
 * language, then takes the teacher's quota and the clipping of weightings from the country's
 * settings. Names are resolved once and stored as plain text, so they do not follow a later change
 * of language.
 */
#include "school/parametres/ParametresRessources.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ParametresRessources, RS_NommagePartieStandard, "P")
TAV_RESSOURCE(ParametresRessources, RS_NommagePartieFille, "Filles")
TAV_RESSOURCE(ParametresRessources, RS_NommagePartieGarcon, "Garçons")
TAV_RESSOURCE(ParametresRessources, RS_NommagePartie1Tiers, "1Tiers")
TAV_RESSOURCE(ParametresRessources, RS_NommagePartie2Tiers, "2Tiers")
TAV_RESSOURCE(ParametresRessources, RS_NommagePartitionDedoublement, "Dédoublement")
TAV_RESSOURCE(ParametresRessources, RS_NommagePartition1TiersDeuxTiers, "UnTiersDeuxTiers")
TAV_RESSOURCE(ParametresRessources, RS_NommagePartitionGarconsFilles, "Fille/Garçon")
TAV_RESSOURCE(ParametresRessources, RS_NommagePartitionArbitraire, "Partition")
TAV_RESSOURCE(ParametresRessources, RS_SuffixePartieDedoublement_ParDefaut, "P.")
TAV_RESSOURCE(ParametresRessources, RS_Suffixe_NomAutoGroupes_ParDefaut, "Gr.")

TAV_BLOC_DEFINITIONS(Ressources)

void TParametresRessources::InitialiserSelonPays(const TypeParametresSelonPays &AParametres) {
    // "&#": numbered with digits.
    const QString numerotation = QStringLiteral("&#");
    FParametresSelonPays = AParametres;
    FPrefixerPartieAvecClasse = true;
    FPrefixerPartieAvecMatiere = true;
    // The marker is joined after translation, so translators do not have to keep it: "P" gives
    // "P&#".
    FPrefixePartieStd =
        ChargerChaineRessourceTraduite(ParametresRessources_RS_NommagePartieStandard) +
        numerotation;
    // The four predefined parts get no number marker: each has a fixed name of its own.
    FNomPartiePredefini[partieFille] =
        ChargerChaineRessourceTraduite(ParametresRessources_RS_NommagePartieFille);
    FNomPartiePredefini[partieGarcon] =
        ChargerChaineRessourceTraduite(ParametresRessources_RS_NommagePartieGarcon);
    FNomPartiePredefini[partie1Tiers] =
        ChargerChaineRessourceTraduite(ParametresRessources_RS_NommagePartie1Tiers);
    FNomPartiePredefini[partie2Tiers] =
        ChargerChaineRessourceTraduite(ParametresRessources_RS_NommagePartie2Tiers);
    // The order matters: the position here is the index in FNomPartitionPredefini, so it must
    // follow the values of TypeNomPartitionPredefini. Pointers avoid copying the resources.
    const TChaineRessource *const partitions[] = {
        &ParametresRessources_RS_NommagePartitionDedoublement,
        &ParametresRessources_RS_NommagePartition1TiersDeuxTiers,
        &ParametresRessources_RS_NommagePartitionGarconsFilles,
        &ParametresRessources_RS_NommagePartitionArbitraire};
    // The cut comes after translation, since a translated name may be longer than the French one.
    // "UnTiersDeuxTiers", 16 characters, stays whole; a translation of 25 would keep its first 20.
    // The 4 must match both the list above and the table's bounds, 0 to 3.
    for (int i = 0; i < 4; ++i)
        FNomPartitionPredefini[i] =
            ChargerChaineRessourceTraduite(*partitions[i]).left(LongueurNomPartitionMax);
    FPrefixerPartiesDblAvecClasse = true;
    // Built like the standard prefix: "P." gives "P.&#".
    FSuffixePartiesDbl = ChargerChaineRessourceTraduite(
                             ParametresRessources_RS_SuffixePartieDedoublement_ParDefaut) +
                         numerotation;
    // The index is the rank of the element in the group name: class, subject code, suffix, then
    // number.
    FPaternNomGroupe[0] = eongClasse;
    FPaternNomGroupe[1] = eongCodeMatiere;
    FPaternNomGroupe[2] = eongSuff;
    FPaternNomGroupe[3] = eongNum123;
    // No "&#" is added here, unlike the part names: the pattern has its own number element at rank
    // 3.
    FSuffixeNomGroupe =
        ChargerChaineRessourceTraduite(ParametresRessources_RS_Suffixe_NomAutoGroupes_ParDefaut);
    // Only the Valeur member of the country's quota goes into the field.
    FValeurQuotiteProfesseurParDefaut = AParametres.QuotiteProfesseurParDefautDef.Valeur;
    FEcretagePonderation = AParametres.EcreterPonderation;
}
