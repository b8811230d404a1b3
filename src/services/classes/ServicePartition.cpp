/*
 * Creates, renames, recolours, exchanges and deletes the partitions of classes, and makes the
 * two-part splits with their parts. The simple operations write through the partition table, while
 * those that touch parts, groups or pupils open a transaction and call other services obtained
 * from the same base. Operations call one another inside an open transaction: making a split goes
 * through Creer, and renaming goes through the recolouring. The array forms run the single form
 * item by item and gather its outcomes in a partial result. Deletion first obtains a verdict, then
 * works from the parts up to the partition row and lastly the groups left empty.
 */
#include "services/classes/ServicePartition.h"

#include "services/contrats/ServiceGestionRessourcesDeleve.h"
#include "services/contrats/ServiceGroupesDePartition.h"
#include "services/contrats/ServiceIdSourceIdentifiant.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/socle/SerialisateursArticles.h"
#include "services/suppression/SuppressionPartitions.h"

#include "calc/contrats/RefusSuppressionRessources.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresRessources.h"
#include "school/requetes/RequetesEleve.h"
#include "school/synchro/IdSourceIdentifiant.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceVuz_Partition, RS_Partition_Permanence, "PERMANENCE")
TAV_RESSOURCE(ServiceVuz_Partition, RS_SuppressionPartitionAvecNotes,
              "Suppression d'une partition avec des notes, appréciations ou évaluations")
TAV_RESSOURCE(ServiceVuz_Partition, RS_NommagePartieImpossible,
              "Impossibilite répétée de créer des parties")

namespace {

constexpr qsizetype LongueurNomPartieMax = 16;
// Tries run from 0 to 999. For value 1 the longest suffix is therefore "1_999", five characters,
// which still leaves 11 of the 16 for the class name.
constexpr int NombreEssaisNomPartie = 1000;

} // namespace

void DeclarerRefusPartitions() { ENommagePartie::DeclarerMetaInfoClasse(); }

// Builds the suffix first and cuts the class name to fit, so the part that makes the name distinct
// is never truncated. For a class named "6A" and value 1, the tries are "6A1", "6A1_1", "6A1_2"
// and so on. The partition number plays no role: names are compared across the whole class.
QString NommerPartieDedoublement(const TBaseViVur &ABase, uint32_t ANumeroClasse,
                                 uint32_t /*ANumeroPartition*/, uint32_t AValeur) {
    QStringList pris;
    // Read again at each call, so a part created just before by the same caller counts as taken.
    for (const uint32_t p : ABase.XiPartieDeClasse->PartiesDeLaClasse(ANumeroClasse))
        pris.append(ABase.XiPartieDeClasse->GetExistant(p).Nom);
    const QString racine = ABase.XiClasse->GetExistant(ANumeroClasse).Nom;
    for (int essai = 0; essai < NombreEssaisNomPartie; ++essai) {
        const QString suffixe =
            essai == 0 ? QString::number(AValeur) : QStringLiteral("%1_%2").arg(AValeur).arg(essai);
        // A 16-character class name keeps 15 characters before "1" but only 13 before "1_1".
        const QString nom = racine.left(LongueurNomPartieMax - suffixe.size()) + suffixe;
        // Case is ignored: an existing "6a1" also rules out "6A1".
        if (!pris.contains(nom, Qt::CaseInsensitive)) return nom;
    }
    throw ENommagePartie(
        ChargerChaineRessourceTraduite(ServiceVuz_Partition_RS_NommagePartieImpossible));
}

// Describes to the proxy which table the record numbers in the parameters belong to. Methods and
// parameters are designated by text, so renaming one in the interface means changing it here too.
// A method appears in several lists when it carries numbers of several tables, as Creer does for
// the class and the created partition.
void TServicePartition::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *partitions = base.XiPartition;
    const auto info = InfoServiceInvocableAuto<IServicePartition>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    // This parameter is a whole partition record rather than a number, hence a serialiser built on
    // the partition table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("APartition"),
                                         ::Creer<TSerialisateurParametreArticle>(partitions));
    lier({"CreerSurModele", "Creer", "CreerDedoublement", "ChercherouCreerPermanence"},
         "ANumeroCree", partitions);
    lier({"ModifierNom", "ModifierCouleurParties", "ModifierGenerationAutomatique", "ModifierGAEV",
          "Supprimer"},
         "ANumeroPartition", partitions);
    // For arrays, the tie is made on the elements, not on the array parameter itself.
    lier({"SupprimerTableau"}, "ATableauPartitions.Elements", partitions);
    lier({"Creer", "CreerDedoublement", "ChercherouCreerPermanence", "MettreAJourCouleurDeClasse",
          "PermuterElevesDedoublement"},
         "ANumeroClasse", base.XiClasse);
    lier({"CreerDedoublementTableau", "PermuterElevesDedoublementTableau"},
         "ATableauClasses.Elements", base.XiClasse);
    // Comes last, once the method descriptions hold their serialisers and table ties.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServicePartition::CreerSurModele(TypePartition &APartition, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiPartition->Creer(APartition);
}

void TServicePartition::Creer(const QString &ANom, uint32_t ANumeroClasse,
                              TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                              bool AGAEV, uint32_t &ANumeroCree) {
    TXiPartition &partitions = *BaseViVur()->XiPartition;
    // Starting from the default record gives the fields not set below, such as the colour of the
    // parts, the table's own defaults.
    TypePartition p = partitions.Defaut();
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    p.GenerationAutomatique = AGenerationAutomatique;
    p.Gaev = AGAEV;
    ANumeroCree = partitions.Creer(p);
}

// The two outputs must be read together: true with 0 means a split was already there, true with a
// number means one was made here. If an exception leaves the method, AFinNormale is still false.
void TServicePartition::CreerDedoublement(uint32_t ANumeroClasse, bool &AFinNormale,
                                          uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    ANumeroCree = 0;
    AFinNormale = false;
    if (!base.XiPartition->DedoublementsDeLaClasse(ANumeroClasse).isEmpty()) {
        AFinNormale = true;
        return;
    }
    // Covers the partition and both parts: a failure while naming or creating the second part
    // leaves without validation, so a split with a single part is not kept.
    TGardeTransaction transaction(base);
    Creer(base.ParametresRessources->GetNomPartitionPredefini(partitionDedoublement), ANumeroClasse,
          GAPDedoublementManuel, false, ANumeroCree);
    const TPtr<IServicePartieDeClasse> parties = DonnerService<IServicePartieDeClasse>(base);
    // The value serves both as the suffix of the part's name and as the value recorded with the
    // part: 1 for the first, 2 for the second.
    for (const uint32_t valeur : {1u, 2u}) {
        uint32_t partie = 0;
        parties->CreerParGenerationAuto(
            NommerPartieDedoublement(base, ANumeroClasse, ANumeroCree, valeur), ANumeroClasse,
            ANumeroCree, GAPDedoublementManuel, valeur, partie);
    }
    transaction.Valider();
    AFinNormale = ANumeroCree != 0;
}

TPtr<IResultat>
TServicePartition::CreerDedoublementTableau(std::span<const uint32_t> ATableauClasses,
                                            bool AAvecGroupes, TypeOptionOperationTableau AOption) {
    if (ATableauClasses.empty()) return nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatCreationTableauPartielle(false);
    partiel->DefinirTable(base.XiClasse);
    for (const uint32_t classe : ATableauClasses) {
        try {
            bool finNormale = false;
            uint32_t cree = 0;
            CreerDedoublement(classe, finNormale, cree);
            // A class that already had its split also ends normally, so its groups are requested
            // as well.
            if (finNormale && AAvecGroupes)
                DonnerService<IServiceGroupesDePartition>(base)->CreerUnGroupeParPartieDedoublement(
                    classe, true);
            // Only a split made by this call counts as a success; a class that already had one
            // leaves the number at 0 and is passed over.
            if (cree != 0) partiel->AjouterSucces();
        } catch (const std::exception &e) {
            // The failure is recorded under the class, and the answer, which depends on AOption,
            // decides whether the remaining classes are processed.
            if (!partiel->EnregistrerException(e, classe, AOption)) break;
        }
    }
    return partiel->ResultatFinal(AOption);
}

void TServicePartition::ChercherouCreerPermanence(uint32_t ANumeroClasse, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    ANumeroCree = 0;
    // Opened before the search, so that looking for the partition and creating it belong to the
    // same transaction.
    TGardeTransaction transaction(base);
    ANumeroCree = base.XiPartition->PartitionPermanenceDeLaClasse(ANumeroClasse);
    if (ANumeroCree == 0)
        Creer(ChargerChaineRessourceTraduite(ServiceVuz_Partition_RS_Partition_Permanence),
              ANumeroClasse, GAPPermanence, false, ANumeroCree);
    transaction.Valider();
}

void TServicePartition::ModifierNom(uint32_t ANumeroPartition, const QString &ANom) {
    TBaseViVur &base = *BaseViVur();
    TypePartition p = base.XiPartition->GetExistant(ANumeroPartition);
    p.Nom = ANom;
    TGardeTransaction transaction(base);
    // Writes back the whole record, including the colour read earlier. The recolouring must follow
    // it, or this write would put the old colour back.
    base.XiPartition->Modifier(ANumeroPartition, p);
    if (!base.XiPartieDeClasse->PartiesDeLaPartition(ANumeroPartition).isEmpty())
        MettreAJourCouleurDeClasse(p.NumeroClasse);
    transaction.Valider();
}

void TServicePartition::ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) {
    ModifierArticle(*BaseViVur()->XiPartition, ANumeroPartition,
                    [&](TypePartition &P) { P.CouleurParties = ACouleurParties; });
}

void TServicePartition::ModifierGenerationAutomatique(
    uint32_t ANumeroPartition, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) {
    ModifierArticle(*BaseViVur()->XiPartition, ANumeroPartition,
                    [&](TypePartition &P) { P.GenerationAutomatique = AGenerationAutomatique; });
}

void TServicePartition::ModifierGAEV(uint32_t ANumeroPartition, bool AGAEV) {
    ModifierArticle(*BaseViVur()->XiPartition, ANumeroPartition,
                    [&](TypePartition &P) { P.Gaev = AGAEV; });
}

// The colour depends on a partition's rank among those that have parts. With partitions A, B and C
// where B has none, A takes the first colour and C the second.
void TServicePartition::MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    base.XiClasse->VerifierExistence(ANumeroClasse);
    TGardeTransaction transaction(base);
    TColor couleur = CouleurPartitionsImpaires;
    for (const uint32_t p : base.XiPartition->PartitionsDeLaClasse(ANumeroClasse)) {
        // Skipped before the colour is switched, so a partition without parts does not disturb the
        // alternation.
        if (base.XiPartieDeClasse->PartiesDeLaPartition(p).isEmpty()) continue;
        ModifierCouleurParties(p, couleur);
        couleur = couleur == CouleurPartitionsImpaires ? CouleurPartitionsPaires
                                                       : CouleurPartitionsImpaires;
    }
    transaction.Valider();
}

// Works in three steps whose order matters: read the pupils of every part, empty all the parts,
// then refill them in reverse order. The early returns all come before the first write, so leaving
// the transaction unvalidated there loses nothing.
TPtr<IResultat> TServicePartition::PermuterElevesDedoublement(uint32_t ANumeroClasse,
                                                              const TDateTime &AALaDate) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    const TCardinalDynArray dedoublements =
        base.XiPartition->DedoublementsDeLaClasse(ANumeroClasse);
    if (dedoublements.size() != 1) return nullptr;
    const TCardinalDynArray parties = base.XiPartieDeClasse->PartiesDeLaPartition(dedoublements[0]);
    if (parties.isEmpty()) return nullptr;
    QList<TCardinalDynArray> eleves;
    for (const uint32_t p : parties) {
        // The lists are taken before the parts are emptied; read afterwards at the same date, they
        // would no longer give the pupils to move.
        eleves.append(base.RequetesEleve->ElevesDePartieALaDate(p, AALaDate, GAEV_SansImportance));
        if (eleves.last().isEmpty()) return nullptr;
    }
    const TDateTime fin = base.ParametresAnnee->GetDerniereDate();
    const TPtr<IServiceGestionRessourcesDeleve> ressources =
        DonnerService<IServiceGestionRessourcesDeleve>(base);
    // The service's own results, each under the part it concerns.
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatModificationTableauPartielle(false);
    partiel->DefinirTable(base.XiPartieDeClasse);
    // A nil result has nothing to record. The returned answer is ignored because the option used
    // here is always to continue.
    const auto noter = [&](const TPtr<IResultat> &AResultat, uint32_t APartie) {
        if (AResultat) partiel->EnregistrerResultat(AResultat, APartie, OOT_ContinuerSiErreur);
    };
    // One call empties all the parts, so its single result is filed under the first one.
    noter(ressources->ViderTableauPartiesEntreLesDates(parties, AALaDate, fin, {},
                                                       OOT_ContinuerSiErreur),
          parties[0]);
    const qsizetype n = parties.size();
    // With two parts, part 0 receives the list of part 1 and part 1 that of part 0. The reversal
    // would leave the middle list of three in place.
    for (qsizetype i = 0; i < n; ++i)
        noter(ressources->AffecterTableauDEleveALaPartieEntreLesDates(
                  eleves[n - 1 - i], parties[i], AALaDate, fin,
                  {OCRE_AccepterAjoutPartielDansLaClasse}, OOT_ContinuerSiErreur),
              parties[i]);
    transaction.Valider();
    return partiel->ResultatFinal(OOT_ContinuerSiErreur);
}

TPtr<IResultat>
TServicePartition::PermuterElevesDedoublementTableau(std::span<const uint32_t> ATableauClasses,
                                                     const TDateTime &AALaDate,
                                                     TypeOptionOperationTableau AOption) {
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatSuppressionTableauPartielle(false);
    for (const uint32_t classe : ATableauClasses) {
        try {
            const TPtr<IResultat> r = PermuterElevesDedoublement(classe, AALaDate);
            // A nil result, as for a class without exactly one split, is not recorded and does not
            // stop the loop.
            if (r && !partiel->EnregistrerResultat(r, classe, AOption)) break;
        } catch (const std::exception &e) {
            if (!partiel->EnregistrerException(e, classe, AOption)) break;
        }
    }
    return partiel->ResultatFinal(AOption);
}

// Puts the single number through the analysis made for arrays, which returns the set of partitions
// that may go; the answer is whether this one is in it.
bool TServicePartition::PartitionSupprimable(
    uint32_t ANumeroPartition, const TypesDonneesSuppressionRessources &ADonneesBloquantes,
    const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut) {
    const uint32_t numero[] = {ANumeroPartition};
    return PartitionsSupprimables(*BaseViVur(), numero, AForcerSuppressionCoursDeStatut,
                                  ADonneesBloquantes)
        .Contains(ANumeroPartition);
}

void TServicePartition::Supprimer(uint32_t ANumeroPartition,
                                  TypesDonneesSuppressionRessources ADonneesBloquantes,
                                  TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
    TBaseViVur &base = *BaseViVur();
    // Kept outside the try block, so what it raises reaches the caller as it is instead of
    // becoming the refusal about notes.
    base.XiPartition->VerifierExistence(ANumeroPartition);
    bool supprimable = false;
    try {
        supprimable = PartitionSupprimable(ANumeroPartition, ADonneesBloquantes,
                                           AForcerSuppressionCoursDeStatut);
    } catch (const std::exception &) {
        // A verdict left half-made by a failing table or query deletes nothing.
        supprimable = false;
    }
    if (!supprimable)
        throw EErreurSuppressionPartitionAvecNotes(
            ChargerChaineRessourceTraduite(ServiceVuz_Partition_RS_SuppressionPartitionAvecNotes));

    // Opened only once the verdict is favourable, so a refusal involves no transaction.
    TGardeTransaction transaction(base);
    const TCardinalDynArray parties = base.XiPartieDeClasse->PartiesDeLaPartition(ANumeroPartition);
    const bool manuel =
        base.XiPartition->GetGenerationAutomatique(ANumeroPartition) == GAPDedoublementManuel;
    // The groups are gathered while the parts still exist, since they are found through those
    // parts. A set is used because one group may contain several of them.
    TypeEnsembleCardinal groupes;
    if (manuel)
        for (const uint32_t p : parties)
            groupes.Add(base.XiRelationGroupeComposante->GroupesDeComposante(
                TypeGenreRessource::PartieDivision, p));
    // A copy is changed, leaving the caller's choice intact. Fixed parts no longer block here, as
    // the parts are being deleted along with their partition.
    TypesDonneesSuppressionRessources bloquantesParties = ADonneesBloquantes;
    bloquantesParties.Exclure(DBSC_PartiesFixes);
    if (!parties.isEmpty())
        DonnerService<IServicePartieDeClasse>(base)->SupprimerTableau(
            parties, bloquantesParties, AForcerSuppressionCoursDeStatut, OOT_AnnulerSiErreur);
    // Checked again because deleting the parts may already have removed the partition row.
    if (base.XiPartition->Existe(ANumeroPartition)) {
        const TCardinalDynArray saisies =
            base.XiSaisiePrecision->SaisiesDePartition(ANumeroPartition);
        // The entries themselves are kept: their partition is set to 0 before the row they refer
        // to disappears.
        if (!saisies.isEmpty())
            DonnerService<IServiceSaisiePrecision>(base)->ModifierPartitionTableau(
                saisies, 0, OOT_AnnulerSiErreur);
        const TCardinalDynArray identifiants =
            base.XiIdSourceIdentifiant->IdentifiantsDeRessource(ANumeroPartition, RP_Partition);
        if (!identifiants.isEmpty()) {
            const TPtr<IServiceIdSourceIdentifiant> service =
                DonnerService<IServiceIdSourceIdentifiant>(base);
            for (const uint32_t i : identifiants) service->Supprimer(i);
        }
        base.XiPartition->Supprimer({ANumeroPartition});
    }
    // Existence is tested first, as a group may have gone with its parts and the next two tests
    // read it. A group that still has another component, or that is not updated automatically,
    // stays. For other kinds of partition the set is empty and nothing happens.
    for (const uint32_t g : groupes)
        if (base.XiGroupe->Existe(g) && base.XiRelationGroupeComposante->GroupeSansComposante(g) &&
            base.XiGroupe->GetMAJAutoDepuisTav(g))
            DonnerService<IServiceGroupesDePartition>(base)->Supprimer(g, {DBSC_PartiesFixes}, {});
    transaction.Valider();
}

TPtr<IResultat>
TServicePartition::SupprimerTableau(std::span<const uint32_t> ATableauPartitions,
                                    TypesDonneesSuppressionRessources ADonneesBloquantes,
                                    TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                    TypeOptionOperationTableau AOption) {
    // Each partition goes through the full single deletion, with its own verdict and its own
    // transaction; AOption governs what follows a failure.
    return ParcourirTableau(
        [&](uint32_t APartition) {
            Supprimer(APartition, ADonneesBloquantes, AForcerSuppressionCoursDeStatut);
        },
        ATableauPartitions, AOption, CreerResultatSuppressionTableauPartielle(false),
        BaseViVur()->XiPartition);
}
