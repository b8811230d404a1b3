/*
 * Creates, edits and duplicates groups, and ties them to the national GEP groups. A change to one
 * existing group goes through Changer, which checks that the group may be modified before writing
 * it; the array variants run the single-group method once per element under the caller's error
 * option. A group carries two names, Tav and Dorvane: CreeDansTav tells which one leads, and the
 * other is usually derived from it by a search for a free name. Work that spans several tables
 * runs under a TGardeTransaction that must reach Valider, and the new numbers are handed to the
 * caller only after that. Parts, partitions and component lines are created through their own
 * services.
 */
#include "services/groupes/ServiceGroupe.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"

#include "services/classes/ServicePartition.h"
#include "services/contrats/ServiceGroupeGEP.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/contrats/ServicesAutourDesCours.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/requetes/RequetesContrat.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesStructuresGEP.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Locale.h"
#include "core/texte/Formatage.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <optional>

TAV_RESSOURCE(ServiceVuz_Groupe, RS_AucunNomLibre, "Aucun nom libre pour %1")
TAV_RESSOURCE(ServiceVuz_Groupe, RS_ClassesSansCorrespondance,
              "Des classes du groupe Sconet n'ont pas de correspondance dans TAV")
TAV_RESSOURCE(ServiceVuz_Groupe, RS_GroupesIncompatibles, "Groupe Sconet et TAV incompatibles")
TAV_RESSOURCE(ServiceVuz_Groupe, RS_ToujoursEnCorrespondance,
              "Le groupe TAV est toujours en correspondance")
TAV_RESSOURCE(ServiceVuz_Groupe, RS_CorrespondanceImpossible,
              "Les groupes TAV et Sconet sont incompatibles.")
TAV_RESSOURCE(ServiceVuz_Groupe, RS_NomPartitionNationale, "SIECLE")

namespace {

// The colour of a group created by name: a pale yellow.
constexpr TColor CouleurCreation = 0x99FFFF;

// Case is ignored, by the locale's rules. ModifierNomTav uses this to decide that two names are
// still the same name, so that "3a G1" and "3A G1" count as equal.
bool MemeNom(const QString &A, const QString &B) {
    return ComparerTexteLocale(A, B, OptionComparaisonSansCasse) == 0;
}

// The first free numbered name: the base name numbered from ADebut on two digits; past 99
// the numbering gives the "_ERREUR" name, and when that one is taken too none is free.
template <class F>
QString PremierNomLibre(const QString &ANom, qsizetype ALongueur, int64_t ADebut, F ALibre) {
    // The bound 100 is inclusive so that the name past 99 gets its try before giving up. A start
    // of 99 therefore leaves two candidates, and a start above 100 would throw at once without
    // testing a single one.
    for (int64_t k = ADebut; k <= 100; ++k) {
        const QString candidat = NomNumerote(ANom, ALongueur, k, 2);
        if (ALibre(candidat)) return candidat;
    }
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_AucunNomLibre).arg(ANom));
}

// The groups met from the group through the partitions of its parts, and again from each
// group met, the group itself left out; ascending.
TCardinalDynArray FratrieDuGroupe(const TBaseViVur &ABase, uint32_t AGroupe) {
    // Walks outward from the group through a queue: its parts give partitions, the partitions give
    // all their parts, and those give further groups. If group 1 shares a partition with group 2,
    // and group 2 shares another with group 3, the answer for group 1 is 2 and 3, although 1 and 3
    // have no partition in common.
    const TXiRelationGroupeComposante &composantes = *ABase.XiRelationGroupeComposante;
    const TXiPartieDeClasse &parties = *ABase.XiPartieDeClasse;
    TypeEnsembleCardinal groupes{AGroupe};
    TypeEnsembleCardinal partitions;
    QList<uint32_t> aVoir{AGroupe};
    while (!aVoir.isEmpty()) {
        const uint32_t g = aVoir.takeFirst();
        for (const uint32_t p : composantes.PartiesDuGroupe(g)) {
            // Add answers false for a number already in the set, so a partition is expanded once
            // however many parts lead to it. The same test on the groups below keeps a group from
            // being queued twice, which is what ends the walk when partitions lead back to each
            // other.
            if (!partitions.Add(parties.GetNumeroPartition(p))) continue;
            for (const uint32_t q : parties.PartiesDeLaPartition(parties.GetNumeroPartition(p)))
                for (const uint32_t h :
                     composantes.GroupesDeComposante(TypeGenreRessource::PartieDivision, q))
                    if (groupes.Add(h)) aVoir.append(h);
        }
    }
    // The starting group was put in the set so that the walk would not queue it again; it comes
    // out only now.
    groupes.Remove(AGroupe);
    return groupes.Items();
}

} // namespace

// Ties the number parameters of the service's methods to the tables they point into. Methods and
// parameters are found by their names as text, so renaming one in the interface requires the same
// change here. The ".Elements" suffix designates the items of an array parameter instead of the
// parameter itself.
void TServiceGroupe::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *groupes = base.XiGroupe;
    const auto info = InfoServiceInvocableAuto<IServiceGroupe>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AGroupe"),
                                         ::Creer<TSerialisateurParametreArticle>(groupes));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer", "CreerParRepartition"}, "ANumeroCree",
                       groupes);
    LierNumerosArticle(*info,
                       {"ModifierNomTav", "ModifierNomDorvane", "ModifierNomsTavetDorvane",
                        "ModifierEffectif", "ModifierNiveau", "ModifierCouleur", "ModifierContrat",
                        "MettreAJourContratSiNecessaire", "ModifierMAJAutoDepuisTav",
                        "ModifierGenreNotation", "ActualiserGenreNotation", "ModifierCreeDansTav"},
                       "ANumeroGroupe", groupes);
    LierNumerosArticle(*info,
                       {"ReinitialiserNomDorvaneTableau", "ModifierEffectifTableau",
                        "ModifierNiveauTableau", "ModifierCouleurTableau",
                        "ModifierCouleurAutoTableau", "ModifierContratTableau",
                        "MettreAJourContratTableauSiNecessaire", "ModifierCreeDansTavTableau"},
                       "ATableauGroupes.Elements", groupes);
    LierNumerosArticle(*info, {"ModifierNiveau", "ModifierNiveauTableau"}, "ANumeroNiveau",
                       base.XiNiveau);
    LierNumerosArticle(*info, {"ModifierContrat", "ModifierContratTableau"}, "ANumeroContrat",
                       base.XiContrat);
    LierNumerosArticle(*info, {"MettreAJourContratDeClasse"}, "ANumeroClasse", base.XiClasse);
    LierNumerosArticle(*info, {"CreerAvecComposantes"}, "ANumeroCree", groupes);
    LierNumerosArticle(*info, {"CreerUnGroupeParPartieDedoublement"}, "ANumeroClasse",
                       base.XiClasse);
    LierNumerosArticle(*info, {"CreerUnGroupeParPartieDedoublementTableau"},
                       "ATableauClasses.Elements", base.XiClasse);
    LierNumerosArticle(*info, {"DupliquerFratrie"}, "ANumeroGroupeSrc", groupes);
    LierNumerosArticle(*info, {"DupliquerFratrie"}, "AGroupesModeles.Elements", groupes);
    LierNumerosArticle(*info, {"DupliquerFratrie"}, "AGroupesCrees.Elements", groupes);
    LierNumerosArticle(*info, {"DupliquerFratrieTableau"}, "ATableauGroupes.Elements", groupes);
    LierNumerosArticle(*info, {"CreerDepuisGroupeGEP"}, "ANumeroCree", groupes);
    LierNumerosArticle(
        *info, {"ModifierGroupeGEP", "EtablirCorrespondanceGroupeGEP", "ModifierNomGroupeGEP"},
        "ANumeroGroupe", groupes);
    LierNumerosArticle(
        *info, {"CreerDepuisGroupeGEP", "ModifierGroupeGEP", "EtablirCorrespondanceGroupeGEP"},
        "ANumeroGroupeGEP", base.XiGroupeGEP);
    LierNumerosArticle(*info, {"CreerDepuisGroupesGEPTableau"}, "ATableauGroupesGEP.Elements",
                       base.XiGroupeGEP);
    // The links above belong to the description of IServiceGroupe alone, which gets the generic
    // proxy. The two other interfaces are registered by their IID with a local proxy and have no
    // parameter links.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceFratrieGroupe::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGroupeVerifie::IID));
}

// The common path of the setters: the modifiable check comes first, then AChanger edits the record
// it is given. A setter that needs another check, such as the existence of a level, makes it
// before calling this, so a refusal leaves the group as it was.
template <class F> void TServiceGroupe::Changer(uint32_t AGroupe, F AChanger) {
    TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    VerifierArticleModifiable(&groupes, AGroupe);
    ModifierArticle(groupes, AGroupe, AChanger);
}

// Supplies what the group array methods share: a modification result and the group table. AOption
// goes through unchanged, so the treatment of an element that fails is the caller's choice.
TPtr<IResultat> TServiceGroupe::PourChaque(const std::function<void(uint32_t)> &AElement,
                                           std::span<const uint32_t> AGroupes,
                                           TypeOptionOperationTableau AOption) {
    return ParcourirTableau(AElement, AGroupes, AOption,
                            CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiGroupe);
}

// The record goes to the table as given. The names must already be settled by the caller, as
// DupliquerUnGroupe does before calling this.
void TServiceGroupe::CreerSurModele(TypeGroupe &AGroupe, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiGroupe->Creer(AGroupe);
}

// The given name goes to the side the group comes from and is taken as it is; only the name of the
// other side is searched for a free one. A caller that wants a free leading name has to find it
// first, as CreerUnGroupeParPartieDedoublement does. The level is deduced from the name only for a
// group made in Tav; otherwise it keeps its default.
void TServiceGroupe::Creer(const QString &ANom, bool ACreeParTav, bool AMAJAutoDepuisTav,
                           uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TXiGroupe &groupes = *base.XiGroupe;
    TypeGroupe g = groupes.Defaut();
    if (ACreeParTav) {
        g.NomTav = ANom;
        g.NomDorvane = groupes.NomDorvaneLibre(ANom);
        g.NumeroNiveau = base.XiNiveau->NumeroNiveauDeNomDeClasse(ANom);
    } else {
        g.NomDorvane = ANom;
        g.NomTav = groupes.NomTavLibre(ANom);
    }
    g.CreeDansTav = ACreeParTav;
    g.MAJAutoDepuisTav = AMAJAutoDepuisTav;
    g.GenreNotation = TypeGenreNotation::Aucun;
    g.Couleur = CouleurCreation;
    ANumeroCree = groupes.Creer(g);
}

// Names and level are worked out as in Creer for a Tav group, but the group is flagged
// CreeParRepartition and takes colour 0. Its marking kind and automatic update stay at the table's
// defaults.
void TServiceGroupe::CreerParRepartition(const QString &ANom, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TXiGroupe &groupes = *base.XiGroupe;
    TypeGroupe g = groupes.Defaut();
    g.NomTav = ANom;
    g.NomDorvane = groupes.NomDorvaneLibre(ANom);
    g.CreeDansTav = true;
    g.CreeParRepartition = true;
    g.NumeroNiveau = base.XiNiveau->NumeroNiveauDeNomDeClasse(ANom);
    g.Couleur = 0;
    ANumeroCree = groupes.Creer(g);
}

void TServiceGroupe::ModifierNomTav(uint32_t ANumeroGroupe, const QString &ANomTav) {
    const TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    Changer(ANumeroGroupe, [&](TypeGroupe &G) {
        // The Dorvane name follows unless the user typed one for a group made here.
        if (!G.CreeDansTav || MemeNom(G.NomDorvane, G.NomTav) ||
            G.NomDorvane == groupes.NomDorvaneLibre(G.NomTav, ANumeroGroupe))
            G.NomDorvane = groupes.NomDorvaneLibre(ANomTav, ANumeroGroupe);
        // Written last, because the tests above compare the Dorvane name with the old Tav name.
        // Assigned earlier, it would make them judge against the new name, and a name that had
        // been following would look like one typed by the user.
        G.NomTav = ANomTav;
    });
}

void TServiceGroupe::ModifierNomDorvane(uint32_t ANumeroGroupe, const QString &ANomDorvane) {
    const TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    Changer(ANumeroGroupe, [&](TypeGroupe &G) {
        // The Tav name follows only for a group that was not made in Tav. Unlike ModifierNomTav,
        // nothing is compared here: a group made in Tav keeps its Tav name whatever its Dorvane
        // name becomes.
        if (!G.CreeDansTav) G.NomTav = groupes.NomTavLibre(ANomDorvane, ANumeroGroupe);
        G.NomDorvane = ANomDorvane;
    });
}

TPtr<IResultat>
TServiceGroupe::ReinitialiserNomDorvaneTableau(std::span<const uint32_t> ATableauGroupes,
                                               TypeOptionOperationTableau AOption) {
    const TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    return PourChaque(
        [&](uint32_t AGroupe) {
            const TypeGroupe g = groupes.GetExistant(AGroupe);
            // Going through ModifierNomDorvane means that a group not made in Tav also gets its
            // Tav name worked out again, from the new Dorvane name.
            ModifierNomDorvane(AGroupe, groupes.NomDorvaneLibre(g.NomTav, AGroupe));
        },
        ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierNomsTavetDorvane(uint32_t ANumeroGroupe, const QString &ANomTav,
                                              const QString &ANomDorvane) {
    // Both names are stored exactly as given: neither follows the other and no free name is
    // searched.
    Changer(ANumeroGroupe, [&](TypeGroupe &G) {
        G.NomTav = ANomTav;
        G.NomDorvane = ANomDorvane;
    });
}

void TServiceGroupe::ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.Effectif = AEffectif; });
}

TPtr<IResultat> TServiceGroupe::ModifierEffectifTableau(std::span<const uint32_t> ATableauGroupes,
                                                        uint32_t AEffectif,
                                                        TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierEffectif(AGroupe, AEffectif); },
                      ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) {
    // Checked before Changer, so an unknown level is refused before the group is touched. In the
    // array variant the check is made again for each group.
    BaseViVur()->XiNiveau->VerifierExistence(ANumeroNiveau, true);
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.NumeroNiveau = ANumeroNiveau; });
}

TPtr<IResultat> TServiceGroupe::ModifierNiveauTableau(std::span<const uint32_t> ATableauGroupes,
                                                      uint32_t ANumeroNiveau,
                                                      TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierNiveau(AGroupe, ANumeroNiveau); },
                      ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierCouleur(uint32_t ANumeroGroupe, TColor ACouleur) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.Couleur = ACouleur; });
}

TPtr<IResultat> TServiceGroupe::ModifierCouleurTableau(std::span<const uint32_t> ATableauGroupes,
                                                       TColor ACouleur,
                                                       TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierCouleur(AGroupe, ACouleur); },
                      ATableauGroupes, AOption);
}

TPtr<IResultat>
TServiceGroupe::ModifierCouleurAutoTableau(std::span<const uint32_t> ATableauGroupes,
                                           TypeOptionOperationTableau AOption) {
    // One generator serves the whole call, seeded with the clock's milliseconds cut to 32 bits.
    // Seeding inside the lambda would give the same colour to groups handled within the same
    // millisecond.
    QRandomGenerator hasard{uint32_t(QDateTime::currentMSecsSinceEpoch())};
    return PourChaque(
        [&](uint32_t AGroupe) {
            const uint32_t rouge = hasard.bounded(256u);
            const uint32_t vert = hasard.bounded(256u);
            const uint32_t bleu = hasard.bounded(256u);
            // Red takes the low byte, green the next and blue the third: red 255, green 128 and
            // blue 0 give 255 + 128 * 256 = 33023. CouleurCreation is laid out the same way.
            ModifierCouleur(AGroupe, TColor(rouge + vert * 256 + bleu * 65536));
        },
        ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) {
    BaseViVur()->XiContrat->VerifierExistence(ANumeroContrat, true);
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.NumeroContrat = ANumeroContrat; });
}

TPtr<IResultat> TServiceGroupe::ModifierContratTableau(std::span<const uint32_t> ATableauGroupes,
                                                       uint32_t ANumeroContrat,
                                                       TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierContrat(AGroupe, ANumeroContrat); },
                      ATableauGroupes, AOption);
}

// Does nothing, without error, unless the base has an STSWEB establishment and the group belongs
// to at least one private one. Past that point the group must be modifiable, even when its
// contract turns out to need no change.
void TServiceGroupe::MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) {
    TBaseViVur &base = *BaseViVur();
    if (!base.XiEtablissementBase->ExisteEtablissementSTSWEB() ||
        !base.RequetesGroupe->GenresEtablissementDeGroupe(ANumeroGroupe).Contient(SE_Prive))
        return;
    VerifierArticleModifiable(base.XiGroupe, ANumeroGroupe);
    const uint32_t actuel = base.XiGroupe->GetExistant(ANumeroGroupe).NumeroContrat;
    // Starts at the present contract, so when the query finds no other one to propose the
    // comparison below sees no difference and nothing is written. A write needs both a contract
    // that does not conform and a different one to replace it.
    uint32_t commun = actuel;
    if (!base.RequetesContrat->ContratDuGroupeConforme(ANumeroGroupe, commun) && commun != actuel)
        ModifierContrat(ANumeroGroupe, commun);
}

TPtr<IResultat>
TServiceGroupe::MettreAJourContratTableauSiNecessaire(std::span<const uint32_t> ATableauGroupes,
                                                      TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { MettreAJourContratSiNecessaire(AGroupe); },
                      ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierMAJAutoDepuisTav(uint32_t ANumeroGroupe, bool AMAJAutoDepuisTav) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.MAJAutoDepuisTav = AMAJAutoDepuisTav; });
}

void TServiceGroupe::ModifierGenreNotation(uint32_t ANumeroGroupe,
                                           TypeGenreNotation AGenreNotation) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.GenreNotation = AGenreNotation; });
}

void TServiceGroupe::ActualiserGenreNotation(uint32_t ANumeroGroupe) {
    // ModifierGenreNotation makes this check again through Changer. Making it here too refuses a
    // locked group before its marking kind is computed.
    VerifierArticleModifiable(BaseViVur()->XiGroupe, ANumeroGroupe);
    ModifierGenreNotation(ANumeroGroupe,
                          BaseViVur()->RequetesGroupe->GenreNotationDeGroupe(ANumeroGroupe));
}

void TServiceGroupe::MettreAJourContratDeClasse(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    base.XiClasse->VerifierExistence(ANumeroClasse, true);
    const TXiEtablissementBase &etablissements = *base.XiEtablissementBase;
    // These two tests hold for the whole base and spare the search for the class's groups.
    // MettreAJourContratSiNecessaire still looks at the establishments of each group, since a base
    // with a private establishment may have groups outside it.
    if (!etablissements.ExisteEtablissementSTSWEB() ||
        !etablissements.ExisteStatutEtablissement(SE_Prive))
        return;
    TCardinalDynArray groupes;
    for (const uint32_t g : base.RequetesGroupe->GroupesDeClasse(ANumeroClasse)) groupes.append(g);
    // A group that refuses does not stop the following ones. The result is not passed on, so the
    // caller learns nothing about the individual groups.
    if (!groupes.isEmpty()) MettreAJourContratTableauSiNecessaire(groupes, OOT_ContinuerSiErreur);
}

void TServiceGroupe::ModifierCreeDansTav(uint32_t ANumeroGroupe, bool ACreeDansTav) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.CreeDansTav = ACreeDansTav; });
}

TPtr<IResultat>
TServiceGroupe::ModifierCreeDansTavTableau(std::span<const uint32_t> ATableauGroupes,
                                           bool ACreeDansTav, TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierCreeDansTav(AGroupe, ACreeDansTav); },
                      ATableauGroupes, AOption);
}

// Copies a group onto new parts in copied partitions, never onto the model's own parts.
// APartitions maps each source partition to its copy and is shared by the calls made for one
// family, so groups that shared a partition share its copy too. Returns 0 when the model does not
// exist.
uint32_t TServiceGroupe::DupliquerUnGroupe(uint32_t AModele, const QString &ANouveauNom,
                                           bool ACreeParTav,
                                           std::map<uint32_t, uint32_t> &APartitions) {
    TBaseViVur &base = *BaseViVur();
    TXiGroupe &groupes = *base.XiGroupe;
    TypeGroupe modele;
    if (!groupes.Lire(AModele, modele)) return 0;
    TGardeTransaction transaction(base);
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    const TXiPartition &partitions = *base.XiPartition;
    bool nouvellePartition = false;
    TypeEnsembleCardinal nouvellesParties;
    for (const TypeGenreRessourceEtNumero &c :
         base.XiRelationGroupeComposante->TableauComposantesDuGroupe(AModele)) {
        // Only components that are parts of a class are copied. Whole classes and other kinds are
        // skipped, as is a part or partition that cannot be read, so a group made of whole classes
        // gives a copy without components.
        TypePartieDeClasse partie;
        TypePartition partition;
        if (c.Genre != TypeGenreRessource::PartieDivision || !parties.Lire(c.Numero, partie) ||
            !partitions.Lire(partie.NumeroPartition, partition))
            continue;
        // A reference into the map: the first access inserts 0, which means not copied yet, and
        // the creation below writes the new number straight into the entry. Later parts, and later
        // groups of the family, then find it there.
        uint32_t &copie = APartitions[partie.NumeroPartition];
        if (copie == 0) {
            // Free means free within the class: two classes may have partitions of the same name,
            // so a group that spans both can give the same new name in each.
            const QString nom = PremierNomLibre(partition.Nom, 20, 1, [&](const QString &N) {
                return partitions.PartitionDeNom(partie.NumeroClasse, N) == 0;
            });
            DonnerService<IServicePartition>(base)->Creer(nom, partie.NumeroClasse, GAPAucun,
                                                          partition.Gaev, copie);
            nouvellePartition = true;
        }
        // The parts of a partition numbered _03 are numbered from 03.
        const QString nomPartition = partitions.GetExistant(copie).Nom;
        // The starting number is read from the last two characters of the copied partition's name.
        // A name ending in 12 starts the parts at 12, while the "_ERREUR" name ends in letters and
        // starts them at 1. The search still moves on when a number is taken, so the two numbers
        // can differ.
        int64_t premier = 1;
        bool entier = false;
        const int suffixe = nomPartition.right(2).toInt(&entier);
        if (nomPartition.size() > 2 && entier) premier = suffixe;
        // Read again for each part, because the copied partition already holds the parts made on
        // earlier passes and for earlier groups of the family. With a list taken once before the
        // loop, two parts could receive the same name.
        const TCardinalDynArray voisines = parties.PartiesDeLaPartition(copie);
        const QString nom = PremierNomLibre(partie.Nom, 16, premier, [&](const QString &N) {
            for (const uint32_t v : voisines)
                if (parties.GetExistant(v).Nom == N) return false;
            return true;
        });
        uint32_t nouvelle = 0;
        DonnerService<IServicePartieDeClasse>(base)->CreerParGenerationAuto(
            nom, partie.NumeroClasse, copie, GAPAucun, 0, nouvelle);
        nouvellesParties.Add(nouvelle);
    }
    TypeGroupe g = groupes.Defaut();
    // Only the side the group is made on is tested here. The other side gets its own free name
    // further down.
    const auto libre = [&](const QString &N) {
        return (ACreeParTav ? groupes.GroupeDeNomTav(N) : groupes.GroupeDeNomDorvane(N)) == 0;
    };
    QString nom;
    // Take the new name "Anglais" for a family in one partition. The first group opens the
    // partition copy and takes "Anglais" itself; the second reuses the copy and is numbered from
    // 1, giving 01, and the third finds 01 taken and gets 02. A group that opens another partition
    // while "Anglais" is taken starts at 2. Without a new name, each copy is numbered from its own
    // model's Tav name, whichever side it is made on.
    if (ANouveauNom.isEmpty())
        nom = PremierNomLibre(modele.NomTav, 20, 1, libre);
    else if (nouvellePartition && libre(ANouveauNom))
        nom = ANouveauNom;
    else
        nom = PremierNomLibre(ANouveauNom, 20, nouvellePartition ? 2 : 1, libre);
    if (ACreeParTav) {
        g.NomTav = nom;
        g.NomDorvane = groupes.NomDorvaneLibre(nom);
    } else {
        g.NomDorvane = nom;
        g.NomTav = groupes.NomTavLibre(nom);
    }
    // The record started from the defaults, so only what is listed here comes from the model. The
    // headcount and the GEP link, for instance, are not carried over to the copy.
    g.Couleur = modele.Couleur;
    g.NumeroNiveau = modele.NumeroNiveau;
    g.NumeroContrat = modele.NumeroContrat;
    g.GenreNotation = modele.GenreNotation;
    g.MAJAutoDepuisTav = modele.MAJAutoDepuisTav;
    g.CreeDansTav = ACreeParTav;
    g.EstExtrait = true;
    uint32_t cree = 0;
    CreerSurModele(g, cree);
    const TPtr<IServiceRelationGroupeComposante> lignes =
        DonnerService<IServiceRelationGroupeComposante>(base);
    // The lines need the group's number and so come after its creation. The parts went through a
    // set, so each new part gives a single line.
    for (const uint32_t p : nouvellesParties.Items()) {
        uint32_t ligne = 0;
        lignes->Creer(cree, p, TypeGenreRessource::PartieDivision, ligne);
    }
    transaction.Valider();
    return cree;
}

void TServiceGroupe::DupliquerFratrie(uint32_t ANumeroGroupeSrc, const QString &ANouveauNom,
                                      bool ACreeParTav, TCardinalDynArray &AGroupesModeles,
                                      TCardinalDynArray &AGroupesCrees) {
    TBaseViVur &base = *BaseViVur();
    // Emptied at once and filled only after Valider, so a failure leaves both empty. On success
    // they run in parallel: the copy at an index comes from the model at the same index, with the
    // source group first and its family after it in ascending order.
    AGroupesModeles.clear();
    AGroupesCrees.clear();
    // Created once per family and handed to every copy. A fresh map for each group would give each
    // one its own partition copies and break the link that makes them a family.
    std::map<uint32_t, uint32_t> partitions;
    TGardeTransaction transaction(base);
    TCardinalDynArray modeles{ANumeroGroupeSrc};
    modeles.append(FratrieDuGroupe(base, ANumeroGroupeSrc));
    TCardinalDynArray copies;
    for (const uint32_t m : modeles)
        copies.append(DupliquerUnGroupe(m, ANouveauNom, ACreeParTav, partitions));
    transaction.Valider();
    AGroupesModeles = modeles;
    AGroupesCrees = copies;
}

TPtr<IResultat> TServiceGroupe::DupliquerFratrieTableau(std::span<const uint32_t> ATableauGroupes,
                                                        bool ACreeParTav,
                                                        TypeOptionOperationTableau AOption) {
    const TBaseViVur &base = *BaseViVur();
    // Each family keeps the first of its members met in the array.
    TypeEnsembleCardinal restants(ATableauGroupes);
    // With 7, 4 and 9 given, 7 and 4 being of one family, 7 removes 4, 4 is then passed over, and
    // 7 and 9 remain. Otherwise the family would be duplicated once for each of its members in the
    // array.
    for (const uint32_t g : ATableauGroupes)
        if (restants.Contains(g))
            for (const uint32_t f : FratrieDuGroupe(base, g)) restants.Remove(f);
    const TCardinalDynArray familles = restants.Items();
    return ParcourirTableau(
        [&](uint32_t AGroupe) {
            TCardinalDynArray modeles, copies;
            // The empty name makes each copy take its name from its own model. The two lists of
            // numbers are not used here.
            DupliquerFratrie(AGroupe, QString(), ACreeParTav, modeles, copies);
        },
        familles, AOption, CreerResultatCreationTableauPartielle(false), BaseViVur()->XiGroupe);
}

// The group is created empty, then the components are added one by one through the management
// service, over the whole year. Removing substitutes is not authorised, and the services are
// updated at each addition. An exception from an addition leaves before Valider and before
// ANumeroCree is written.
void TServiceGroupe::CreerAvecComposantes(const QString &ANom, bool ACreeParTav,
                                          bool AMAJAutoDepuisTav,
                                          TypeGenreRessource AGenreComposante,
                                          std::span<const uint32_t> ATableauComposantes,
                                          uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    uint32_t cree = 0;
    Creer(ANom, ACreeParTav, AMAJAutoDepuisTav, cree);
    const TPtr<IServiceGestionGroupe> gestion = DonnerService<IServiceGestionGroupe>(base);
    for (const uint32_t c : ATableauComposantes)
        gestion->AjouterUneComposanteAuGroupe(TypeDateEffet::MakeAnnuelAction,
                                              TypeDateEffet::MakeAnnuel, cree, c, AGenreComposante,
                                              false, true);
    transaction.Valider();
    ANumeroCree = cree;
}

// Gives a group of its own to each half of the class that has none. Calling it again makes no
// second group for a half that is already in one.
void TServiceGroupe::CreerUnGroupeParPartieDedoublement(uint32_t ANumeroClasse, bool ACreeParTav) {
    TBaseViVur &base = *BaseViVur();
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    const TXiPartition &partitions = *base.XiPartition;
    const TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    const auto dedoublement = [&](uint32_t APartition) {
        const TypeGenreGenerationAutomatiquePartie g =
            partitions.GetGenerationAutomatique(APartition);
        return g == GAPDedoublement || g == GAPDedoublementManuel;
    };
    const auto dansUnGroupe = [&](uint32_t APartie) {
        return !composantes.GroupesDeComposante(TypeGenreRessource::PartieDivision, APartie)
                    .isEmpty();
    };
    // The test for missing groups covers the parts of all the split partitions, but the groups are
    // made from the first one only. Starting from true means that a class without such a
    // partition, or whose split partitions have no parts, leaves at the return below, so partition
    // is never 0 after it.
    uint32_t partition = 0;
    bool toutesGroupees = true;
    for (const uint32_t p : partitions.PartitionsDeLaClasse(ANumeroClasse)) {
        if (!dedoublement(p)) continue;
        if (partition == 0) partition = p;
        for (const uint32_t q : parties.PartiesDeLaPartition(p)) toutesGroupees &= dansUnGroupe(q);
    }
    if (toutesGroupees) return;
    TGardeTransaction transaction(base);
    const QString classe = base.XiClasse->GetExistant(ANumeroClasse).Nom;
    // The two passes fix the creation order: the half of value 1 gets its group before the half of
    // value 2, whatever order the parts are listed in. A part with another value gets no group.
    for (const uint32_t valeur : {1u, 2u})
        for (const uint32_t q : parties.PartiesDeLaPartition(partition)) {
            const TypePartieDeClasse partie = parties.GetExistant(q);
            if (partie.ValeurGeneration != valeur || dansUnGroupe(q)) continue;
            // The half's own name when it already names its class, else both.
            const QString propose =
                partie.Nom.startsWith(classe) ? partie.Nom : classe + u' ' + partie.Nom;
            const QString nom = ACreeParTav ? base.XiGroupe->NomTavLibre(propose)
                                            : base.XiGroupe->NomDorvaneLibre(propose);
            const uint32_t une[] = {q};
            uint32_t cree = 0;
            CreerAvecComposantes(nom, ACreeParTav, true, TypeGenreRessource::PartieDivision, une,
                                 cree);
        }
    transaction.Valider();
}

TPtr<IResultat>
TServiceGroupe::CreerUnGroupeParPartieDedoublementTableau(std::span<const uint32_t> ATableauClasses,
                                                          bool ACreeParTav,
                                                          TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // A common transaction is opened only when one error must undo everything. With the other
    // options each class keeps what its own transaction validated, and the failure of one takes
    // nothing from the others.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(base);
    const TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t AClasse) { CreerUnGroupeParPartieDedoublement(AClasse, ACreeParTav); },
        ATableauClasses, AOption, CreerResultatCreationTableauPartielle(false), base.XiGroupe);
    if (transaction) transaction->Valider();
    return r;
}

// Builds the group from the national one: for each class found, it takes or makes the Sconet
// partition, then the part bearing the group's name, and adds that part to the group. The
// correspondence is set at the end, once all the components are in place. ANumeroCree stays 0 if
// any step raises.
void TServiceGroupe::CreerDepuisGroupeGEP(uint32_t ANumeroGroupeGEP, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    base.XiGroupeGEP->VerifierExistence(ANumeroGroupeGEP);
    const QString nom = base.XiGroupeGEP->GetExistant(ANumeroGroupeGEP).Nom;
    bool unique = true;
    const TCardinalDynArray classes =
        base.RequetesStructuresGEP->ClassesDeGroupeGEP(ANumeroGroupeGEP, unique);
    // Refused before anything is created, since the classes returned could not serve to compose
    // the group.
    if (!unique)
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_ClassesSansCorrespondance));
    uint32_t groupe = 0;
    Creer(nom, true, false, groupe);
    const TPtr<IServicePartieDeClasse> parties = DonnerService<IServicePartieDeClasse>(base);
    const TPtr<IServiceGestionGroupe> gestion = DonnerService<IServiceGestionGroupe>(base);
    for (const uint32_t classe : classes) {
        uint32_t partition = base.XiPartition->PartitionSconetDeLaClasse(classe);
        if (partition == 0)
            DonnerService<IServicePartition>(base)->Creer(
                ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_NomPartitionNationale), classe,
                GAPSconet, false, partition);
        // A part already bearing exactly this name in the Sconet partition is reused, so an
        // earlier creation from the same national group does not leave duplicates. Case counts in
        // this comparison, unlike in MemeNom.
        uint32_t partie = 0;
        for (const uint32_t p : base.XiPartieDeClasse->PartiesDeLaPartition(partition))
            if (base.XiPartieDeClasse->GetExistant(p).Nom == nom) {
                partie = p;
                break;
            }
        if (partie == 0)
            parties->CreerParGenerationAuto(nom, classe, partition, GAPSconet, 0, partie);
        gestion->AjouterUneComposanteAuGroupe(TypeDateEffet::MakeAnnuelAction,
                                              TypeDateEffet::MakeAnnuel, groupe, partie,
                                              TypeGenreRessource::PartieDivision, false, true);
    }
    // Checked on the finished group, because the comparison needs its components. Raising here
    // leaves before Valider, so neither the group nor the partitions and parts made for it are
    // kept.
    if (!base.RequetesStructuresGEP->GroupeCorrespondAGroupeGEP(groupe, ANumeroGroupeGEP))
        throw EErreurAnormale(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_GroupesIncompatibles));
    bool renomme = false;
    // The group already bears the national name, given at its creation, so no renaming is asked
    // for and the output flag stays false.
    EtablirCorrespondanceGroupeGEP(groupe, ANumeroGroupeGEP, false, renomme);
    transaction.Valider();
    ANumeroCree = groupe;
}

TPtr<IResultat>
TServiceGroupe::CreerDepuisGroupesGEPTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                             TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t N) {
            uint32_t cree = 0;
            CreerDepuisGroupeGEP(N, cree);
        },
        ATableauGroupesGEP, AOption, CreerResultatCreationTableauPartielle(false),
        BaseViVur()->XiGroupeGEP);
}

void TServiceGroupe::ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP,
                                       bool AUpdateNomGroupeGEP) {
    const TXiGroupeGEP &nationaux = *BaseViVur()->XiGroupeGEP;
    nationaux.VerifierExistence(ANumeroGroupeGEP, true);
    // Number 0 stands for no national group and has no row to read, so its name is taken as empty.
    // Passing 0 thus removes the link, and also clears the stored name when AUpdateNomGroupeGEP is
    // true.
    const QString nom =
        ANumeroGroupeGEP == 0 ? QString() : nationaux.GetExistant(ANumeroGroupeGEP).Nom;
    Changer(ANumeroGroupe, [&](TypeGroupe &G) {
        G.NumeroGroupeGEP = ANumeroGroupeGEP;
        if (AUpdateNomGroupeGEP) G.NomGroupeGEP = nom;
    });
}

// Replaces whatever link the group had: the old one is removed, the group is renamed if asked, the
// parts are matched with the national divisions, and the group's own link is written last. These
// steps share one transaction, so a refusal at the matching also discards the removal and the
// renaming.
void TServiceGroupe::EtablirCorrespondanceGroupeGEP(uint32_t ANumeroGroupe,
                                                    uint32_t ANumeroGroupeGEP,
                                                    bool ARenommerLeGroupe,
                                                    bool &ANomPrevuModifie) {
    ANomPrevuModifie = false;
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    base.XiGroupeGEP->VerifierExistence(ANumeroGroupeGEP);
    VerifierArticleModifiable(base.XiGroupe, ANumeroGroupe);
    const TypeGroupeGEP national = base.XiGroupeGEP->GetExistant(ANumeroGroupeGEP);
    DonnerService<IServiceRelationCoursServiceGEP>(base)->SupprimerCorrespondancesRessourcesLieesA(
        TypeGenreRessource::Groupe, ANumeroGroupe, ANumeroGroupe, true, false);
    // Read again after the removal above, which is expected to have brought the number back to 0.
    // Another value means that the old link survived, and going on would lay a new one over it.
    if (base.XiGroupe->GetExistant(ANumeroGroupe).NumeroGroupeGEP != 0)
        throw EErreurAnormale(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_ToujoursEnCorrespondance));
    if (!national.Traite)
        DonnerService<IServiceGroupeGEP>(base)->ModifierTraite(ANumeroGroupeGEP, true);
    if (ARenommerLeGroupe) {
        // With "ANG1" and "_ANG1" both taken, the loop ends on "__ANG1". ANomPrevuModifie tells
        // the caller that the name differs from the national one.
        QString nom = national.Nom;
        // The group itself counts: a group already bearing the national name gets "_" too.
        while (base.XiGroupe->GroupeDeNomTav(nom) != 0) {
            ANomPrevuModifie = true;
            nom.prepend(u'_');
        }
        // Goes through ModifierNomTav so that the Dorvane name can follow by the usual rules.
        ModifierNomTav(ANumeroGroupe, nom);
    }
    TypeCorrespondancePartiesGEP correspondance;
    if (!base.RequetesStructuresGEP->CorrespondanceGroupeGEP(ANumeroGroupe, ANumeroGroupeGEP,
                                                             correspondance))
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_CorrespondanceImpossible));
    const TPtr<IServicePartieDeClasse> parties = DonnerService<IServicePartieDeClasse>(base);
    // Each pair ties one part of the group to one national division. The pairs are written only
    // once the whole correspondence has been accepted.
    for (const auto &[partie, division] : correspondance)
        parties->ModifierDivisionGEP(partie, division, true);
    ModifierGroupeGEP(ANumeroGroupe, ANumeroGroupeGEP, true);
    transaction.Valider();
}

void TServiceGroupe::ModifierNomGroupeGEP(uint32_t ANumeroGroupe, const QString &ANomGroupeGEP) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.NomGroupeGEP = ANomGroupeGEP; });
}

TPtr<IResultat> TServiceGroupe::ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) {
    const TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    // The numbers are gathered before any change, and groups that cannot be modified are left out,
    // so they do not count as errors under AOption. Only the stored national name is emptied: the
    // link number is untouched.
    TCardinalDynArray tous;
    for (const uint32_t g : groupes.TousLesGroupes())
        if (groupes.EstModifiable(g)) tous.append(g);
    return ParcourirTableau([&](uint32_t N) { ModifierNomGroupeGEP(N, QString()); }, tous, AOption,
                            CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiGroupe);
}
