/*
 * Keeps the availability rows, each tying one article to a kind, a run of places and a set of
 * weeks. Plain methods write a row as given, while AjouterArticleNumero goes through
 * PoserDisponibilite, which cuts, merges and ranks rows with the help of EnleverArticleNumero.
 * Calendar and school-year changes either rewrite the weeks of existing rows through
 * MettreAJourDomaines or rebuild an article's rows through RecalculerRessource. Both routes write
 * through the same small methods, such as ModifierDomaine, which deletes a row left without weeks.
 * The larger changes validate their transaction only after the last write.
 */
#include "services/disponibilites/ServiceDisponibilite.h"

#include "services/contrats/ServiceDemiPensionProfesseur.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/occupation/RequetesCalculDisponibilite.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>

TAV_RESSOURCE(ServiceDisponibilite, RS_GenreStandardsInvalide,
              "Genre d'article invalide : seuls les professeurs et les classes ont des "
              "disponibilités standards")
TAV_RESSOURCE(ServiceDisponibilite, RS_ArticleNonStandard,
              "Disponibilité invalide : elle n'appartient pas à l'article standard du genre")
TAV_RESSOURCE(ServiceDisponibilite, RS_GenreRecalculInvalide,
              "Seuls les professeurs, classes et salles portent les indisponibilités")

namespace {

// The table of the articles of one kind.
TXiClientServeur_ *TableDuGenreArticleDispo(TBaseViVur &ABase, TypeGenreArticleDispo AGenre) {
    // There is no default case: a value outside the enumeration gives a null table, which a caller
    // must not dereference.
    switch (AGenre) {
    case GA_Professeur: return ABase.XiProfesseur;
    case GA_Classe: return ABase.XiClasse;
    case GA_Salle: return ABase.XiSalle;
    case GA_Cours: return ABase.XiCours;
    case GA_Personnel: return ABase.XiPersonnel;
    case GA_Materiel: return ABase.XiMateriel;
    }
    return nullptr;
}

TypeGenreArticleDispo GenreArticleDeRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Classe: return GA_Classe;
    case TypeGenreRessource::Salle: return GA_Salle;
    case TypeGenreRessource::Personnel: return GA_Personnel;
    case TypeGenreRessource::Materiel: return GA_Materiel;
    // Kinds with no case of their own also end up as teachers. RecalculerRessource therefore
    // refuses them before it calls this function; another caller needs the same check.
    default: return GA_Professeur;
    }
}

// The three parts of two overlapping runs: new [A, B] against existing [C, D].
struct TDecoupage {
    // The GaucheNouveau and DroiteNouveau flags tell whether an outer part belongs to the new run
    // (true) or to the existing one. They and the bounds count only when AGauche or ADroite is
    // set; otherwise the bounds stay at 0, which could be mistaken for a real place.
    bool GaucheNouveau = false, DroiteNouveau = false;
    bool AGauche = false, ADroite = false;
    uint32_t GaucheDebut = 0, GaucheFin = 0, CommunDebut = 0, CommunFin = 0, DroiteDebut = 0,
             DroiteFin = 0;
};

// The two runs must overlap, or the common part comes out reversed. New [2, 5] against existing
// [4, 8] gives a new left part 2..3, a common part 4..5 and an existing right part 6..8. The
// subtractions cannot go below 0, since each is made on the larger of two bounds.
TDecoupage DecouperIntervalles(uint32_t A, uint32_t B, uint32_t C, uint32_t D) {
    TDecoupage r;
    r.GaucheNouveau = A < C;
    r.DroiteNouveau = B > D;
    r.AGauche = A != C;
    if (A < C)
        r.GaucheDebut = A, r.GaucheFin = C - 1;
    else if (A > C)
        r.GaucheDebut = C, r.GaucheFin = A - 1;
    r.CommunDebut = std::max(A, C);
    r.ADroite = B != D;
    if (B > D)
        r.DroiteDebut = D + 1, r.DroiteFin = B;
    else if (B < D)
        r.DroiteDebut = B + 1, r.DroiteFin = D;
    r.CommunFin = std::min(B, D);
    return r;
}

// Both ends are included, so sharing a single place is enough: 2..4 and 4..6 overlap, 2..3 and
// 4..6 do not.
bool SeChevauchent(uint32_t A, uint32_t B, uint32_t C, uint32_t D) { return A <= D && C <= B; }

// An entry beyond the end of the list reads as an empty domain, so callers may pass a short or
// empty list without a bounds check of their own.
TypeDomaine Frequence(std::span<const TypeDomaine> AFrequences, size_t AIndice) {
    return AIndice < AFrequences.size() ? AFrequences[AIndice] : TypeDomaine();
}

// Whether D is made of pieces of the list: each piece, or its week-A or week-B half, that
// lies wholly inside D is handed back as covered.
bool CouvrePeriodes(TypeDomaine D, const QList<TypeDomaine> &APieces, TypeDomaine A, TypeDomaine B,
                    QList<TypeDomaine> &ACouvertes) {
    ACouvertes.clear();
    TypeDomaine touchees;
    for (const TypeDomaine d : APieces) {
        const TypeDomaine dA = d * A, dB = d * B;
        // An exact match with one piece, or with one of its halves, settles the answer at once.
        // The covered list is then returned empty, so a caller should read it only after a false
        // result.
        if (D == d || D == dA || D == dB) {
            ACouvertes.clear();
            return true;
        }
        // A piece counts towards the union only when D meets both of its halves; a domain limited
        // to one half can match only through the exact test above or be reported as covered.
        if (!D.EstDisjoint(d) && !D.EstDisjoint(dA) && !D.EstDisjoint(dB)) touchees = touchees + d;
        for (const TypeDomaine p : {d, dA, dB})
            if (!p.EstVide() && p <= D) ACouvertes.append(p);
    }
    // D has to equal the union of the touched pieces, not merely lie inside it. With pieces 1..10
    // and 11..20, D = 1..20 succeeds, while D = 1..15 fails and hands back 1..10 and its halves as
    // covered.
    return !touchees.EstVide() && D == touchees;
}

} // namespace

void TServiceDisponibilite::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    TXiClientServeur_ *dispos = b.XiDisponibilite;
    // Methods and parameters are found by their names as text, so the compiler does not notice a
    // name that no longer matches the interface. Renaming one there means renaming it here.
    const auto info = InfoServiceInvocableAuto<IServiceDisponibilite>();
    const auto lier = [&](const char *AMethode, const char *AParametre, TXiClientServeur_ *ATable) {
        info->GetMethodeDeNom(QString::fromLatin1(AMethode))
            ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                             ::Creer<TSerialisateurNumeroArticle>(ATable));
    };
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ADisponibilite"),
                                         ::Creer<TSerialisateurParametreArticle>(dispos));
    info->GetMethodeDeNom(QStringLiteral("AffecterValeursStandards"))
        ->AffecterSerialisateurParametre(QStringLiteral("ATableauArticles.Elements"),
                                         ::Creer<TSerialisateurParametreArticle>(dispos));
    // A resource's number travels with its kind, over the tables of the kinds in their order.
    QList<TXiClientServeur_ *> ressources;
    for (int32_t g = GA_Professeur; g <= GA_Materiel; ++g)
        ressources.append(TableDuGenreArticleDispo(b, TypeGenreArticleDispo(g)));
    // Coupling ties the number to AGenreArticle, because the same number can exist in several
    // tables. CopierArticle needs it twice: its source and its destination share one kind.
    const auto coupler = [&](const char *AMethode, const char *AParametre) {
        TInfoMethodeServiceInvocable *m = info->GetMethodeDeNom(QString::fromLatin1(AMethode));
        m->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                          ::Creer<TSerialisateurNumeroEtGenreArticle>(ressources));
        m->AjouterCouplage(QString::fromLatin1(AParametre), QStringLiteral("AGenreArticle"));
    };
    for (const char *m : {"Creer", "EnleverArticleNumero", "AjouterArticleNumero",
                          "AjouterArticleNumeroSaufSurCours"})
        coupler(m, "ANumeroArticle");
    coupler("CopierArticle", "ANumeroArticleSrc");
    coupler("CopierArticle", "ANumeroArticleDest");
    lier("CreerSurModele", "ANumeroCree", dispos);
    lier("Creer", "ANumeroCree", dispos);
    for (const char *m : {"ModifierPlaces", "ModifierDomaine", "Supprimer"})
        lier(m, "ANumeroDisponibilite", dispos);
    for (const char *m : {"ModifierPlacesTableau", "SupprimerTableau"})
        lier(m, "ATableauDisponibilites.Elements", dispos);
    for (const char *m :
         {"MAJDomainesDisposRessourcesSurModificationPeriode", "SupprimerAvantSuppressionPeriode"})
        lier(m, "ANumeroCalendrier", b.XiCalendrier);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceDisponibilite::CreerSurModele(TypeDisponibilite &ADisponibilite,
                                           uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiDisponibilite->Creer(ADisponibilite);
}

void TServiceDisponibilite::Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                  TypeGenreDisponibilite AGenreDisponibilite, uint32_t APlaceDebut,
                                  uint32_t APlaceFin, const TypeDomaine &ADomaineDisponibilite,
                                  uint32_t &ANumeroCree) {
    // Starting from the table's default record gives a value to the fields that have no parameter
    // here.
    TypeDisponibilite d = BaseViVur()->XiDisponibilite->Defaut();
    d.GenreArticle = AGenreArticle;
    d.NumeroArticle = ANumeroArticle;
    d.GenreDisponibilite = AGenreDisponibilite;
    d.PlaceDebut = APlaceDebut;
    d.PlaceFin = APlaceFin;
    d.DomaineDisponibilite = ADomaineDisponibilite;
    CreerSurModele(d, ANumeroCree);
}

void TServiceDisponibilite::ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut,
                                           uint32_t APlaceFin) {
    TXiDisponibilite &dispos = *BaseViVur()->XiDisponibilite;
    TypeDisponibilite d;
    // The stored record is read first, so that the write changes only the two places and keeps the
    // kind, the article and the weeks.
    dispos.LireExistant(ANumeroDisponibilite, d);
    d.PlaceDebut = APlaceDebut;
    d.PlaceFin = APlaceFin;
    dispos.Modifier(ANumeroDisponibilite, d);
}

TPtr<IResultat>
TServiceDisponibilite::ModifierPlacesTableau(std::span<const uint32_t> ATableauDisponibilites,
                                             uint32_t APlaceDebut, uint32_t APlaceFin,
                                             TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) { ModifierPlaces(ANumero, APlaceDebut, APlaceFin); },
        ATableauDisponibilites, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiDisponibilite);
}

void TServiceDisponibilite::ModifierDomaine(uint32_t ANumeroDisponibilite,
                                            const TypeDomaine &ADomaine) {
    TXiDisponibilite &dispos = *BaseViVur()->XiDisponibilite;
    TypeDisponibilite d;
    dispos.LireExistant(ANumeroDisponibilite, d);
    // An empty set of weeks means deletion, which spares the callers that compute a domain a test
    // of their own. After this call the row number may no longer exist, so a later change to the
    // same row has to rule out the empty case first.
    if (ADomaine.EstVide()) {
        dispos.Supprimer({ANumeroDisponibilite});
        return;
    }
    // An unchanged domain causes no write, which matters when MettreAJourDomaines passes over the
    // whole table.
    if (d.DomaineDisponibilite == ADomaine) return;
    d.DomaineDisponibilite = ADomaine;
    dispos.Modifier(ANumeroDisponibilite, d);
}

TPtr<IResultat> TServiceDisponibilite::CopierArticle(TypeGenreArticleDispo AGenreArticle,
                                                     uint32_t ANumeroArticleSrc,
                                                     uint32_t ANumeroArticleDest,
                                                     TypeOptionOperationTableau AOption) {
    TXiDisponibilite &dispos = *BaseViVur()->XiDisponibilite;
    // The rows are added to those the destination already has. A caller that wants a replacement
    // deletes the old ones first, as AffecterStandardsATousLesArticles does.
    const TCardinalDynArray lignes =
        dispos.NumerosDisponibilitesDeArticle(ANumeroArticleSrc, AGenreArticle);
    return ParcourirTableau(
        [&](uint32_t ANumero) {
            TypeDisponibilite d;
            dispos.LireExistant(ANumero, d);
            d.NumeroArticle = ANumeroArticleDest;
            uint32_t cree = 0;
            CreerSurModele(d, cree);
        },
        lignes, AOption, CreerResultatCreationTableauPartielle(false), &dispos);
}

void TServiceDisponibilite::AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) {
    TBaseViVur &b = *BaseViVur();
    // For these three kinds, the standard availabilities are the rows of a special article of the
    // table. Teachers have a second special article, kept in reserve; 0 means that the kind has
    // none. Other kinds return before a transaction is opened.
    uint32_t standard = 0, reserve = 0;
    switch (AGenreArticle) {
    case GA_Professeur:
        standard = b.XiProfesseur->NumeroProfesseurVide();
        reserve = b.XiProfesseur->NumeroProfesseurNonDesigne();
        break;
    case GA_Classe: standard = b.XiClasse->NumeroClasseVide(); break;
    case GA_Salle: standard = b.XiSalle->NumeroSalleVide(); break;
    default: return;
    }
    const TPtr<ITransactionBase> transaction = OuvrirTransaction(false);
    TGardeTransaction garde(transaction);
    for (const uint32_t n : TableDuGenreArticleDispo(b, AGenreArticle)->TousLesNumeros()) {
        // The standard article must be skipped: its rows are the source of the copies, and
        // deleting them first would leave nothing to copy. The reserved teacher keeps its own
        // rows.
        if (n == standard || (reserve != 0 && n == reserve)) continue;
        // The old rows go first, as CopierArticle only adds. Both steps use the cancelling option
        // inside the outer transaction, which is validated after the last article.
        SupprimerLignes(b.XiDisponibilite->NumerosDisponibilitesDeArticle(n, AGenreArticle),
                        OOT_AnnulerSiErreur);
        CopierArticle(AGenreArticle, standard, n, OOT_AnnulerSiErreur);
    }
    garde.Valider();
}

void TServiceDisponibilite::AffecterValeursStandards(
    TypeGenreArticleDispo AGenre, std::span<const TypeDisponibilite> ATableauArticles) {
    TBaseViVur &b = *BaseViVur();
    uint32_t standard = 0;
    if (AGenre == GA_Professeur)
        standard = b.XiProfesseur->NumeroProfesseurVide();
    else if (AGenre == GA_Classe)
        standard = b.XiClasse->NumeroClasseVide();
    else
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceDisponibilite_RS_GenreStandardsInvalide));
    // The whole array is checked before the first deletion, so a row of another kind or article
    // leaves the present standards untouched.
    for (const TypeDisponibilite &d : ATableauArticles)
        if (d.GenreArticle != AGenre || d.NumeroArticle != standard)
            throw EArgumentInvalide(
                ChargerChaineRessourceTraduite(ServiceDisponibilite_RS_ArticleNonStandard));
    TGardeTransaction transaction(*BaseXi());
    // This is a full replacement: an empty array removes the standard rows and creates none.
    SupprimerLignes(b.XiDisponibilite->NumerosDisponibilitesDeArticle(standard, AGenre),
                    OOT_AnnulerSiErreur);
    for (TypeDisponibilite d : ATableauArticles) {
        uint32_t cree = 0;
        CreerSurModele(d, cree);
    }
    transaction.Valider();
}

// Removes some weeks of one kind over a run of places. It handles the first overlapping row, then
// calls itself for the new run's parts outside that row. This relies on rows of the same article
// and kind not sharing a place, which is how PoserDisponibilite lays them.
void TServiceDisponibilite::EnleverArticleNumero(TypeGenreArticleDispo AGenreArticle,
                                                 uint32_t ANumeroArticle,
                                                 TypeGenreDisponibilite AGenreDispo,
                                                 uint32_t ADebut, uint32_t AFin,
                                                 const TypeDomaine &ADomaine) {
    TXiDisponibilite &dispos = *BaseViVur()->XiDisponibilite;
    TGardeTransaction transaction(*BaseXi());
    for (const uint32_t n : dispos.NumerosDisponibilitesDeGenre(ANumeroArticle, AGenreArticle,
                                                                AGenreDispo, DomainePlein)) {
        TypeDisponibilite d;
        if (!dispos.Lire(n, d) || !SeChevauchent(ADebut, AFin, d.PlaceDebut, d.PlaceFin)) continue;
        const TDecoupage c = DecouperIntervalles(ADebut, AFin, d.PlaceDebut, d.PlaceFin);
        // Only the common places lose the weeks. Removing weeks {1} on places 4..5 from a row 2..8
        // with weeks {1, 2} leaves 4..5 with {2}, and gives back 2..3 and 6..8 with {1, 2}.
        const TypeDomaine reste = d.DomaineDisponibilite - ADomaine;
        if (reste.EstVide()) {
            Supprimer(n);
        } else {
            // The weeks come first, then the places. Since reste is not empty here,
            // ModifierDomaine cannot delete the row that ModifierPlaces changes next.
            ModifierDomaine(n, reste);
            ModifierPlaces(n, c.CommunDebut, c.CommunFin);
        }
        // A part from the new run may meet other rows, so the removal goes on there. A part from
        // the existing row lies outside the request and is created again with all its former
        // weeks, taken from the record read before the changes.
        const auto part = [&](bool AExiste, bool ANouveau, uint32_t ADe, uint32_t AA) {
            if (!AExiste) return;
            if (ANouveau) {
                EnleverArticleNumero(AGenreArticle, ANumeroArticle, AGenreDispo, ADe, AA, ADomaine);
            } else {
                uint32_t cree = 0;
                Creer(AGenreArticle, ANumeroArticle, AGenreDispo, ADe, AA, d.DomaineDisponibilite,
                      cree);
            }
        };
        part(c.AGauche, c.GaucheNouveau, c.GaucheDebut, c.GaucheFin);
        part(c.ADroite, c.DroiteNouveau, c.DroiteDebut, c.DroiteFin);
        // The common part and both sides are now settled, and the row list was taken before these
        // writes, so going on would work from outdated numbers.
        break;
    }
    transaction.Valider();
}

// Lays one run of a kind by making room among the weaker kinds, going round the stronger ones,
// then merging with rows of its own kind. Each collision is reduced to smaller or merged runs that
// are laid again from the start, so a call returns as soon as it has passed its work on.
void TServiceDisponibilite::PoserDisponibilite(TypeGenreArticleDispo AGenreArticle,
                                               uint32_t ANumeroArticle,
                                               TypeGenreDisponibilite AGenre, uint32_t ADebut,
                                               uint32_t AFin, TypeDomaine ADomaine) {
    const auto poser = [&](uint32_t ADe, uint32_t AA, TypeDomaine AD) {
        PoserDisponibilite(AGenreArticle, ANumeroArticle, AGenre, ADe, AA, AD);
    };
    const auto enlever = [&](TypeGenreDisponibilite AG) {
        EnleverArticleNumero(AGenreArticle, ANumeroArticle, AG, ADebut, AFin, ADomaine);
    };
    const bool dure = AGenre == GD_IndisponibiliteDure;
    // A hard ban clears the four other kinds named here on these places and weeks. A soft one
    // clears only wishes, and each priority clears the other. A wish clears nothing; it gives way
    // to existing bans further down.
    if (dure || AGenre == GD_IndisponibiliteSouple) enlever(GD_Voeu);
    if (dure) enlever(GD_IndisponibiliteSouple);
    if (dure || AGenre == GD_Priorite1) enlever(GD_Priorite2);
    if (dure || AGenre == GD_Priorite2) enlever(GD_Priorite1);

    TXiDisponibilite &dispos = *BaseViVur()->XiDisponibilite;
    // A wish stops at hard and soft bans, the other kinds at hard ones. A hard ban thus also goes
    // round hard bans already there, and adds only what they lack.
    const TypeGenresDisponibilites bloquants =
        AGenre == GD_Voeu ? GenresIndisponibilite
                          : TypeGenresDisponibilites{GD_IndisponibiliteDure};
    for (const uint32_t n : dispos.NumerosDisponibilitesDeGenres(ANumeroArticle, AGenreArticle,
                                                                 bloquants, DomainePlein)) {
        TypeDisponibilite d;
        if (!dispos.Lire(n, d) || !SeChevauchent(ADebut, AFin, d.PlaceDebut, d.PlaceFin) ||
            d.DomaineDisponibilite.EstDisjoint(ADomaine))
            continue;
        // Only the parts outside the blocking row are laid for all the weeks. A wish on 2..8
        // against a ban on 4..5 is laid on 2..3 and 6..8.
        if (d.PlaceDebut > ADebut) poser(ADebut, d.PlaceDebut - 1, ADomaine);
        if (d.PlaceFin < AFin) poser(d.PlaceFin + 1, AFin, ADomaine);
        // On the full run, only the weeks free of this blocker remain to be laid. They share no
        // week with it, so the new call passes this row and may still meet another one.
        const TypeDomaine reste = ADomaine - d.DomaineDisponibilite;
        if (!reste.EstVide()) poser(ADebut, AFin, reste);
        return;
    }

    for (const uint32_t n :
         dispos.NumerosDisponibilitesDeGenre(ANumeroArticle, AGenreArticle, AGenre, DomainePlein)) {
        TypeDisponibilite d;
        if (!dispos.Lire(n, d)) continue;
        const TypeDomaine D = d.DomaineDisponibilite;
        if (SeChevauchent(ADebut, AFin, d.PlaceDebut, d.PlaceFin)) {
            if (D == ADomaine) {
                // With equal weeks the two runs become one: 2..5 and 4..8 give 2..8. When the
                // existing row already spans the new run, its bounds do not change and nothing is
                // written.
                const uint32_t de = std::min(ADebut, d.PlaceDebut), a = std::max(AFin, d.PlaceFin);
                if (de != d.PlaceDebut || a != d.PlaceFin) {
                    // The row must go before the wider run is laid; left in place, it would be met
                    // again with the same bounds and the recursion would not end.
                    Supprimer(n);
                    poser(de, a, ADomaine);
                }
                return;
            }
            // With different weeks the places are split and the shared ones take both sets. New
            // 2..5 with weeks {1} on existing 4..8 with weeks {2} gives 2..3 {1}, 4..5 {1, 2} and
            // 6..8 {2}.
            const TDecoupage c = DecouperIntervalles(ADebut, AFin, d.PlaceDebut, d.PlaceFin);
            Supprimer(n);
            poser(c.CommunDebut, c.CommunFin, ADomaine + D);
            if (c.AGauche) poser(c.GaucheDebut, c.GaucheFin, c.GaucheNouveau ? ADomaine : D);
            if (c.ADroite) poser(c.DroiteDebut, c.DroiteFin, c.DroiteNouveau ? ADomaine : D);
            return;
        }
        // Runs that touch without overlapping are joined when their weeks are equal, so 0..3 and
        // 4..6 become 0..6. With different weeks they stay two rows.
        const bool touche = (AFin + 1 == d.PlaceDebut) || (d.PlaceFin + 1 == ADebut);
        if (touche && D == ADomaine) {
            const uint32_t de = std::min(ADebut, d.PlaceDebut), a = std::max(AFin, d.PlaceFin);
            Supprimer(n);
            poser(de, a, ADomaine);
            return;
        }
    }
    // Reached only when no blocking row and no row to merge was found, so the run can be stored as
    // it stands.
    uint32_t cree = 0;
    Creer(AGenreArticle, ANumeroArticle, AGenre, ADebut, AFin, ADomaine, cree);
}

void TServiceDisponibilite::AjouterArticleNumero(TypeGenreArticleDispo AGenreArticle,
                                                 uint32_t ANumeroArticle,
                                                 TypeGenreDisponibilite AGenreDispo,
                                                 uint32_t ADebut, uint32_t AFin,
                                                 const TypeDomaine &ADomaine) {
    // The transaction is opened here because PoserDisponibilite calls itself and writes in several
    // steps; one validation at the end covers them all.
    TGardeTransaction transaction(*BaseXi());
    PoserDisponibilite(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, AFin, ADomaine);
    transaction.Valider();
}

void TServiceDisponibilite::AjouterArticleNumeroSaufSurCours(TypeGenreArticleDispo AGenreArticle,
                                                             uint32_t ANumeroArticle,
                                                             TypeGenreDisponibilite AGenreDispo,
                                                             uint32_t ADebut, uint32_t AFin,
                                                             const TypeDomaine &ADomaine,
                                                             bool ASelonTavActualisee) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction transaction(*BaseXi());
    // The whole run is laid first, merging as usual, and the places that must not hold a priority
    // are then taken out one by one. For the other kinds nothing is taken out.
    PoserDisponibilite(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, AFin, ADomaine);
    if (AGenreDispo == GD_Priorite1 || AGenreDispo == GD_Priorite2) {
        // The teacher's courses per place, in weeks A and B; substitutions count only in the
        // updated timetable.
        TypeTAVRessource grille;
        b.RequetesCalculDisponibilite->InitialiserDisponibilites(grille);
        b.RequetesCalculDisponibilite->AjouterCoursDeRessource(TypeGenreRessource::Professeur,
                                                               ANumeroArticle, grille, ADomaine,
                                                               true, ASelonTavActualisee);
        const TypeDomaine DA = ADomaine *
                               b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
                          DB = ADomaine *
                               b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
        // Gives the number of occupying courses at a place, without the other bits of the cell. A
        // place beyond the grid counts as free, so the loop below needs no upper bound from it.
        const auto compte = [&](int ASemaine, uint32_t APlace) -> uint32_t {
            const TypeSimpleTAVRessource &g = grille[ASemaine];
            return APlace < uint32_t(g.size()) ? (g[APlace] & MasqueOccupant) : 0u;
        };
        const auto enlever = [&](uint32_t APlace, TypeDomaine AD) {
            EnleverArticleNumero(GA_Professeur, ANumeroArticle, AGenreDispo, APlace, APlace, AD);
        };
        bool garde = false;
        for (uint32_t x = ADebut; x <= AFin; ++x) {
            const uint32_t cA = compte(0, x), cB = compte(1, x);
            // A free half-day loses the priority for all the requested weeks, whatever the
            // courses, and does not count as a place kept.
            if (b.RequetesPlaces->EstDemiJourneeLibreDePlace(int32_t(x))) {
                enlever(x, ADomaine);
            } else if (!((cA != 0 && !DA.EstVide()) || (cB != 0 && !DB.EstVide()))) {
                // The variable garde records that at least one place keeps the priority in some
                // week. Here no course stands in a requested half, so the place stays whole.
                garde = true;
            } else {
                // Each half is judged alone. With a course only in the first half, DA is removed
                // and the place still counts as kept if DB has weeks. An empty half is neither
                // removed nor counted.
                if (cA != 0 && !DA.EstVide())
                    enlever(x, DA);
                else if (!DA.EstVide())
                    garde = true;
                if (cB != 0 && !DB.EstVide())
                    enlever(x, DB);
                else if (!DB.EstVide())
                    garde = true;
            }
            // Leaves before the increment, so that an AFin equal to the largest uint32_t does not
            // wrap to 0 and loop for ever.
            if (x == AFin) break;
        }
        TypeProfesseur professeur;
        // A teacher who keeps a priority somewhere becomes a potential substitute. The flag is
        // written only when it is not yet set, and is not cleared here when no place is kept.
        if (garde && b.XiProfesseur->Lire(ANumeroArticle, professeur) &&
            !professeur.RemplacantPotentiel)
            DonnerService<IServiceDemiPensionProfesseur>(*BaseXi())->ModifierRemplacantPotentiel(
                ANumeroArticle, true);
    }
    transaction.Valider();
}

void TServiceDisponibilite::Supprimer(uint32_t ANumeroDisponibilite) {
    TXiDisponibilite &dispos = *BaseViVur()->XiDisponibilite;
    // The check comes before the deletion because the table's own call takes a list; it settles
    // the case of an unknown number for this single-row method.
    dispos.VerifierExistence(ANumeroDisponibilite, false);
    dispos.Supprimer({ANumeroDisponibilite});
}

TPtr<IResultat>
TServiceDisponibilite::SupprimerTableau(std::span<const uint32_t> ATableauDisponibilites,
                                        TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauDisponibilites, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiDisponibilite);
}

TPtr<IResultat> TServiceDisponibilite::SupprimerLignes(const TCardinalDynArray &ANumeros,
                                                       TypeOptionOperationTableau AOption) {
    return SupprimerTableau(std::span<const uint32_t>(ANumeros.data(), size_t(ANumeros.size())),
                            AOption);
}

// Applies a function from old weeks to new weeks to each row except those of courses. The function
// may return an empty domain, in which case ModifierDomaine deletes the row. It opens no
// transaction, so the year and period changes open one around it.
template <class F> void TServiceDisponibilite::MettreAJourDomaines(F ANouveauDomaine) {
    TXiDisponibilite &dispos = *BaseViVur()->XiDisponibilite;
    for (const uint32_t n : dispos.TousLesNumeros()) {
        TypeDisponibilite d;
        if (!dispos.Lire(n, d) || d.GenreArticle == GA_Cours) continue;
        ModifierDomaine(n, ANouveauDomaine(d.DomaineDisponibilite));
    }
}

TPtr<IResultat>
TServiceDisponibilite::SupprimerAvantSuppressionPeriode(uint32_t ANumeroCalendrier) {
    TBaseViVur &b = *BaseViVur();
    TXiDisponibilite &dispos = *b.XiDisponibilite;
    const TypeDomaine F[3] = {b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H),
                              b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
                              b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2)};
    // A domain that contains the whole year, or the whole of either half, is not tied to
    // particular periods and is left alone by the caller.
    const auto partielle = [&](TypeDomaine D) {
        for (const TypeDomaine f : F)
            if (D * f == f) return false;
        return true;
    };
    // With a single calendar, or none, there is no other calendar whose periods could justify a
    // row, so each partial row is marked without looking at the periods.
    const bool unSeul = b.XiCalendrier->NombreArticles() <= 1;
    QList<TypeDomaine> attachees, autres;
    if (!unSeul) {
        const TypeDomaine feries = b.RequetesDomaines->DomaineSemainesNonOuvreesAnnee();
        for (const uint32_t p : b.XiPeriodeCalendrier->TousLesNumeros()) {
            TypePeriodeCalendrier periode;
            if (!b.XiPeriodeCalendrier->Lire(p, periode) || periode.DomainePeriode == DomainePlein)
                continue;
            // Weeks off are removed so that the pieces compare with the domains on worked weeks
            // alone. The period covering the full domain is skipped above, as it would explain
            // nothing about a partial row.
            const TypeDomaine piece = periode.DomainePeriode - feries;
            const bool attachee = !b.XiRelationAlternancePeriodeCalendrierCalendrier
                                       ->RelationsDePeriodeEtCalendrier(p, ANumeroCalendrier)
                                       .isEmpty();
            (attachee ? attachees : autres).append(piece);
        }
    }
    // Deletions are gathered and made after the walk, whereas narrowed domains are written during
    // it.
    TCardinalDynArray marquees;
    for (const uint32_t n : dispos.TousLesNumeros()) {
        TypeDisponibilite d;
        if (!dispos.Lire(n, d) || d.GenreArticle == GA_Cours) continue;
        const TypeDomaine D = d.DomaineDisponibilite;
        if (!partielle(D)) continue;
        if (unSeul) {
            marquees.append(n);
            continue;
        }
        QList<TypeDomaine> couvertes;
        // The periods not attached to this calendar are tried first: a domain they make up stays
        // valid, even if attached periods would make it up too.
        if (CouvrePeriodes(D, autres, F[1], F[2], couvertes)) continue;
        // This second call refills the covered list, so the branch below works on attached pieces
        // only.
        if (CouvrePeriodes(D, attachees, F[1], F[2], couvertes)) {
            marquees.append(n);
        } else if (!couvertes.isEmpty()) {
            TypeDomaine U;
            for (const TypeDomaine c : couvertes) U = U + c;
            // Example: D is 1..10 and 20..25, the attached piece is 1..10, another period is
            // 20..30. R is 20..25, T becomes 20..30, K is 1..10 since it avoids T, and the row
            // keeps 20..25.
            const TypeDomaine R = D - U;
            TypeDomaine T;
            for (const TypeDomaine a : autres)
                if (!a.EstDisjoint(R)) T = T + a;
            TypeDomaine K;
            for (const TypeDomaine c : couvertes)
                if (c.EstDisjoint(T)) K = K + c;
            const TypeDomaine N = D - K;
            // K is empty when each covered piece shares weeks with the other periods kept in T;
            // the row then stays as it is.
            if (N == D) continue;
            if (N.EstVide())
                marquees.append(n);
            else
                ModifierDomaine(n, N);
        } else {
            // Neither group makes up the domain and no attached piece lies inside it, so the row
            // is deleted rather than narrowed.
            marquees.append(n);
        }
    }
    // The result reports on the deletions alone. A failing deletion does not stop the next ones,
    // and the narrowed rows are already written by then.
    return SupprimerLignes(marquees, OOT_ContinuerSiErreur);
}

void TServiceDisponibilite::MAJDisposRessourcesSurChangementAnneeScolaire(
    bool AConserverPeriodes, std::span<const TypeDomaine> ADomaineReference,
    const TypeDomaine &AAncienDomaineCalcul, int32_t ADernierCycle, int32_t AAncienDernierCycle,
    std::span<const TypeDomaine> ADomaineFrequences) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction transaction(*BaseXi());
    if (AConserverPeriodes) {
        // Both year ends are brought into 0..62 before they serve as week bounds.
        const int32_t O = std::clamp(AAncienDernierCycle, 0, 62);
        const int32_t L = std::clamp(ADernierCycle, 0, 62);
        MettreAJourDomaines([&](TypeDomaine D) {
            // A year of the same length or longer first drops the weeks after the old end, then
            // extends each half from its last old week.
            if (L >= O) {
                TypeDomaine apres;
                apres.AjouterIntervalle(uint32_t(O + 1), 62);
                D = D - apres;
                for (size_t k = 1; k <= 2; ++k) {
                    const TypeDomaine f = Frequence(ADomaineFrequences, k);
                    // The reference is the last week of this half up to the old end. With O = 40,
                    // L = 44 and a half made of odd weeks, it is 39: a row holding week 39 gains
                    // 41 and 43, another gains nothing from this half. A value of 0 means the half
                    // has no such week.
                    int32_t reference = 0;
                    for (int32_t c = O; c >= 1 && reference == 0; --c)
                        if (f.Contient(uint32_t(c))) reference = c;
                    if (reference == 0 || !D.Contient(uint32_t(reference))) continue;
                    for (int32_t c = O + 1; c <= L; ++c)
                        if (f.Contient(uint32_t(c))) D.AjouterCycle(uint32_t(c));
                }
            } else {
                // A shorter year: the weeks after its end are taken out, as a longer year
                // takes out those after the old end.
                TypeDomaine apres;
                apres.AjouterIntervalle(uint32_t(L + 1), 62);
                D = D - apres;
            }
            return D;
        });
    } else {
        using enum TypeGenreRessource;
        // When the periods are not kept, each article of these five tables is rebuilt. Courses are
        // left out, as RecalculerRessource refuses their kind.
        const std::pair<TypeGenreRessource, TXiClientServeur_ *> tables[] = {
            {Professeur, b.XiProfesseur},
            {Classe, b.XiClasse},
            {Salle, b.XiSalle},
            {Personnel, b.XiPersonnel},
            {Materiel, b.XiMateriel}};
        for (const auto &[genre, table] : tables)
            for (const uint32_t n : table->TousLesNumeros())
                RecalculerRessource(genre, n, ADomaineReference, ADomaineFrequences,
                                    AAncienDomaineCalcul);
    }
    transaction.Valider();
}

void TServiceDisponibilite::RecalculerRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                std::span<const TypeDomaine> ADomainesReference,
                                                std::span<const TypeDomaine> ADomainesFrequences,
                                                TypeDomaine ADomaineRestriction) {
    TBaseViVur &b = *BaseViVur();
    // An article whose availabilities are carried by another one has nothing of its own to
    // rebuild. This test precedes the check of the kind, so such an article returns without an
    // error.
    if (b.RequetesDisponibilite->NumeroPorteurDisponibilite(AGenre, ANumero) != ANumero) return;
    using enum TypeGenreRessource;
    if (AGenre != Professeur && AGenre != Classe && AGenre != Salle && AGenre != Personnel &&
        AGenre != Materiel)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceDisponibilite_RS_GenreRecalculInvalide));
    const TypeGenreArticleDispo genre = GenreArticleDeRessource(AGenre);
    TGardeTransaction transaction(*BaseXi());
    TypeDomaine X;
    // With two entries or more, entry 0 is left out and the others are joined; a single entry is
    // used as it is. An empty list leaves X empty.
    if (ADomainesReference.size() >= 2)
        for (size_t i = 1; i < ADomainesReference.size(); ++i) X = X + ADomainesReference[i];
    else if (ADomainesReference.size() == 1)
        X = ADomainesReference[0];
    X = X * ADomaineRestriction;

    TypeTAVRessource grille;
    // The grid must be filled before the deletion below: it is the only copy of the old rows from
    // which the new ones are laid.
    b.RequetesCalculDisponibilite->InitialiserDisponibilites(grille);
    b.RequetesCalculDisponibilite->AjouterDisponibilitesArticle(genre, ANumero, X, grille);
    SupprimerLignes(b.XiDisponibilite->NumerosDisponibilitesDeArticle(ANumero, genre),
                    OOT_ContinuerSiErreur);

    // A run marked only with replacement priorities stays a priority: read as the default
    // hard kind it would turn a preference into a ban.
    const auto genreDeMarques = [](uint32_t AMarques) {
        // A cell can hold several marks, and the first match wins, so a place marked both hard and
        // soft becomes hard.
        if (AMarques & MarqueIndisponibiliteDure) return GD_IndisponibiliteDure;
        if (AMarques & MarqueIndisponibiliteSouple) return GD_IndisponibiliteSouple;
        if (AMarques & MarqueVoeu) return GD_Voeu;
        if (AMarques & MarquePriorite1) return GD_Priorite1;
        if (AMarques & MarquePriorite2) return GD_Priorite2;
        return GD_IndisponibiliteDure;
    };
    // Grid 0 goes with frequency 1 and grid 1 with frequency 2. PoserDisponibilite joins the
    // halves again: equal places laid for the first half then the second end up in one row with
    // both sets of weeks.
    for (size_t k = 1; k <= 2; ++k) {
        const TypeSimpleTAVRessource &g = grille[k - 1];
        const TypeDomaine domaine = DomainePlein * Frequence(ADomainesFrequences, k);
        const uint32_t n = uint32_t(g.size());
        uint32_t p = 0;
        while (p < n) {
            // Neighbouring places with identical marks form one run. Marks none, hard, hard, soft
            // give a hard run on 1..2 and a soft one on 3; the unmarked run is passed over.
            const uint32_t marques = g[p] & MasqueMarques;
            uint32_t fin = p;
            while (fin + 1 < n && (g[fin + 1] & MasqueMarques) == marques) ++fin;
            if (marques != 0 && !domaine.EstVide())
                PoserDisponibilite(genre, ANumero, genreDeMarques(marques), p, fin, domaine);
            p = fin + 1;
        }
    }
    transaction.Valider();
}

void TServiceDisponibilite::MAJDisposRessourcesSurModifAnneeScolaireEnCours(
    int32_t ADecalage, const TypeDomaine &ANouveauCyclesFeries,
    std::span<const TypeDomaine> AAncienDomainesFrequences) {
    // Each half moves by the shift; the weeks that fall before cycle 1, after cycle 62 or
    // on a week now wholly off are dropped.
    const auto decaler = [&](TypeDomaine D) {
        TypeDomaine r;
        // With a shift of 2, week 5 becomes 3 and week 2 would become 0, so it is dropped. A
        // negative shift moves the weeks later.
        for (uint32_t c = 1; c <= 62; ++c) {
            if (!D.Contient(c)) continue;
            const int32_t nc = int32_t(c) - ADecalage;
            if (nc >= 1 && nc <= 62 && !ANouveauCyclesFeries.Contient(uint32_t(nc)))
                r.AjouterCycle(uint32_t(nc));
        }
        return r;
    };
    // Only weeks in one of the two old halves are carried over; a week in neither disappears from
    // the row. With a missing frequency entry, that half is empty.
    const TypeDomaine A = Frequence(AAncienDomainesFrequences, 1),
                      B = Frequence(AAncienDomainesFrequences, 2);
    TGardeTransaction transaction(*BaseXi());
    MettreAJourDomaines([&](TypeDomaine D) { return decaler(D * A) + decaler(D * B); });
    transaction.Valider();
}

void TServiceDisponibilite::MAJDomainesDisposRessourcesSurModificationPeriode(
    uint32_t, bool AOnDeplaceVersLaDroite, uint32_t ACycleDepart, uint32_t AOffset) {
    TBaseViVur &b = *BaseViVur();
    const TypeDomaine A[3] = {b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H),
                              b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
                              b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2)};
    // Signed 64-bit values let s - o fall below 0 and s + o pass the unsigned range without
    // wrapping; the bounds are brought back into range further down.
    const int64_t s = ACycleDepart, o = AOffset;
    uint32_t reference[3] = {0, 0, 0};
    for (int k = 1; k <= 2; ++k) {
        // The reference week is the nearest one of the same half outside the moved weeks: before
        // the start when moving right, from the start onwards when moving left. It decides whether
        // a row extends over them.
        if (AOnDeplaceVersLaDroite) {
            for (int64_t c = s - 1; c >= 1 && !reference[k]; --c)
                if (A[k].Contient(uint32_t(c))) reference[k] = uint32_t(c);
        } else {
            for (int64_t c = s; c <= 62 && !reference[k]; ++c)
                if (A[k].Contient(uint32_t(c))) reference[k] = uint32_t(c);
        }
    }
    const int64_t debut = AOnDeplaceVersLaDroite ? s : s - o;
    const int64_t fin = AOnDeplaceVersLaDroite ? s + o : s - 1;
    // Moving left from week 10 by 2 concerns weeks 8..9. If even weeks form the first half, its
    // reference is week 10, and a row holding week 10 gains week 8. Week 9 depends in the same way
    // on week 11.
    TypeDomaine deplaces;
    if (debut <= fin && fin >= 0)
        deplaces.AjouterIntervalle(uint32_t(std::max<int64_t>(debut, 0)),
                                   uint32_t(std::min<int64_t>(fin, 63)));
    deplaces = deplaces * DomainePlein;
    TGardeTransaction transaction(*BaseXi());
    MettreAJourDomaines([&](TypeDomaine D) {
        const TypeDomaine avant = D;
        // The moved weeks are cleared first, then given back half by half, so a row that held them
        // without holding the reference loses them.
        D = D - deplaces;
        for (int k = 1; k <= 2; ++k)
            if (reference[k] && avant.Contient(reference[k])) D = D + deplaces * A[k];
        return D;
    });
    transaction.Valider();
}

void TServiceDisponibilite::MettreAJourIndisponibilitesSurChangementDomainesFrequences(
    std::span<const TypeDomaine> AAncienDomainesFrequences,
    std::span<const TypeDomaine> ANouveauDomainesFrequences) {
    TBaseViVur &b = *BaseViVur();
    const TypeDomaine O[3] = {Frequence(AAncienDomainesFrequences, 0),
                              Frequence(AAncienDomainesFrequences, 1),
                              Frequence(AAncienDomainesFrequences, 2)};
    const TypeDomaine N[3] = {Frequence(ANouveauDomainesFrequences, 0),
                              Frequence(ANouveauDomainesFrequences, 1),
                              Frequence(ANouveauDomainesFrequences, 2)};
    // The slices between the starts of the periods' runs of weeks.
    TypeDomaine coupures;
    for (const uint32_t p : b.XiPeriodeCalendrier->TousLesNumeros()) {
        TypePeriodeCalendrier periode;
        if (!b.XiPeriodeCalendrier->Lire(p, periode)) continue;
        // A cut is placed where a period starts or resumes, never at week 1, which already opens
        // the first slice. Starts at 10 and 30 give the slices 1..9, 10..29 and 30..62.
        for (uint32_t c = 2; c <= 62; ++c)
            if (periode.DomainePeriode.Contient(c) && !periode.DomainePeriode.Contient(c - 1))
                coupures.AjouterCycle(c);
    }
    QList<TypeDomaine> tranches;
    uint32_t debut = 1;
    for (uint32_t c = 2; c <= 62; ++c)
        if (coupures.Contient(c)) {
            TypeDomaine t;
            t.AjouterIntervalle(debut, c - 1);
            tranches.append(t);
            debut = c;
        }
    // The last slice runs to week 62, so the list has at least one slice even without a period,
    // and the slices together cover 1..62 without overlap.
    TypeDomaine derniere;
    derniere.AjouterIntervalle(debut, 62);
    tranches.append(derniere);

    TGardeTransaction transaction(*BaseXi());
    MettreAJourDomaines([&](TypeDomaine D) {
        TypeDomaine r;
        for (const TypeDomaine S : tranches) {
            // In a slice the row touches, a half is carried over only if the row held all its old
            // weeks there. If it held 1, 3, 5, 7 and 9 in slice 1..9 and the half is now even, it
            // receives 2, 4, 6 and 8. A half held only in part is not carried over.
            if (!D.EstDisjoint(S)) {
                for (int k = 1; k <= 2; ++k)
                    if ((O[k] * S) <= D) r = r + N[k] * S;
            } else if ((S * O[0]).EstVide()) {
                // This slice had no week in the old year, so the row could not show its choice
                // there. The half is extended to it only when the row held that half over the
                // whole old year.
                for (int k = 1; k <= 2; ++k)
                    if (O[k] <= D) r = r + N[k] * S;
            }
        }
        return r;
    });
    transaction.Valider();
}
