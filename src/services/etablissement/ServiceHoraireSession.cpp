/*
 * Creates, changes and deletes the time rows of a council session, and recomputes their times from
 * the base's grid of places. Creation and ModifierHoraire store the time the caller gives, while
 * ReinitialiserHorairesPourUneSession replaces the times of a whole session with computed ones.
 * The operations on arrays repeat the single ones, so a change to Creer or Supprimer applies to
 * them too.
 */
#include "services/etablissement/ServiceHoraireSession.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/LibelleHoraire.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

// The code below reads these texts through names made of the two first arguments, such as
// ServiceHoraireSession_RS_TaillesDifferentes, so renaming either means changing the uses as well.
TAV_RESSOURCE(ServiceHoraireSession, RS_TaillesDifferentes, "Tableaux de tailles différentes")
TAV_RESSOURCE(ServiceHoraireSession, RS_SansPlacesParSequence,
              "Aucune place par séquence : les horaires ne peuvent être calculés")

void TServiceHoraireSession::DefinirProxies() {
    TXiClientServeur_ *horaires = BaseViVur()->XiHoraireSession;
    TXiClientServeur_ *sessions = BaseViVur()->XiSessionConseil;
    const auto info = InfoServiceInvocableAuto<IServiceHoraireSession>();
    // Ties a number parameter to the table whose rows it names. Both tables are held as
    // TXiClientServeur_ pointers so that this one helper takes either.
    const auto lier = [&](const char *AMethode, const char *AParametre, TXiClientServeur_ *ATable) {
        info->GetMethodeDeNom(QString::fromLatin1(AMethode))
            ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                             ::Creer<TSerialisateurNumeroArticle>(ATable));
    };
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AHoraireSession"),
                                         ::Creer<TSerialisateurParametreArticle>(horaires));
    lier("CreerSurModele", "ANumeroCree", horaires);
    lier("Creer", "ANumeroSession", sessions);
    lier("Creer", "ANumeroCree", horaires);
    lier("CreerTableau", "ANumeroSession", sessions);
    lier("ReinitialiserHorairesPourUneSession", "ANumeroSession", sessions);
    lier("ModifierHoraire", "ANumeroHoraireSession", horaires);
    lier("Supprimer", "ANumeroHoraireSession", horaires);
    lier("SupprimerTableau", "ATableauHorairesSession.Elements", horaires);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceHoraireSession::CreerSurModele(TypeHoraireSession &AHoraireSession,
                                            uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiHoraireSession->Creer(AHoraireSession);
}

void TServiceHoraireSession::Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                                   TypePositionPlage APositionPlage, const TDateTime &AHoraire,
                                   const TBooleanArraySortie &AAffichageHeure,
                                   uint32_t &ANumeroCree) {
    TXiHoraireSession &horaires = *BaseViVur()->XiHoraireSession;
    // Fields without a parameter keep the table's defaults. The time is stored as given, without
    // being compared with the grid.
    TypeHoraireSession h = horaires.Defaut();
    h.NumeroSession = ANumeroSession;
    h.PlaceDansJour = APlaceDansJour;
    h.PositionPlage = APositionPlage;
    h.Horaire = AHoraire;
    h.AffichageHeure = AAffichageHeure;
    ANumeroCree = horaires.Creer(h);
}

bool TServiceHoraireSession::CreerTableau(
    uint32_t ANumeroSession, std::span<const uint32_t> ATableauPlaceDansJour,
    std::span<const TypePositionPlage> ATableauPositionPlage,
    std::span<const TDateTime> ATableauHoraire,
    std::span<const TBooleanArraySortie> ATableauAffichageHeure) {
    // The loop reads the four arrays with one index, so a shorter one would be read past its end.
    // The sizes are compared before the transaction, and a mismatch creates nothing.
    const size_t n = ATableauPlaceDansJour.size();
    if (ATableauPositionPlage.size() != n || ATableauHoraire.size() != n ||
        ATableauAffichageHeure.size() != n)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceHoraireSession_RS_TaillesDifferentes));
    // One transaction for the whole array: if a row fails, the exception skips Valider and the
    // rows before it are not kept.
    TGardeTransaction transaction(*BaseXi());
    for (size_t i = 0; i < n; ++i) {
        uint32_t cree;
        Creer(ANumeroSession, ATableauPlaceDansJour[i], ATableauPositionPlage[i],
              ATableauHoraire[i], ATableauAffichageHeure[i], cree);
    }
    transaction.Valider();
    // A failure comes out as an exception, never as false. Empty arrays create nothing and also
    // return true.
    return true;
}

void TServiceHoraireSession::ModifierHoraire(uint32_t ANumeroHoraireSession,
                                             const TDateTime &AHoraire) {
    ModifierArticle(*BaseViVur()->XiHoraireSession, ANumeroHoraireSession,
                    [&](TypeHoraireSession &H) { H.Horaire = AHoraire; });
}

void TServiceHoraireSession::Supprimer(uint32_t ANumeroHoraireSession) {
    TXiHoraireSession &horaires = *BaseViVur()->XiHoraireSession;
    horaires.VerifierExistence(ANumeroHoraireSession, false);
    horaires.Supprimer({ANumeroHoraireSession});
}

TPtr<IResultat>
TServiceHoraireSession::SupprimerTableau(std::span<const uint32_t> ATableauHorairesSession,
                                         TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauHorairesSession, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiHoraireSession);
}

// Converts each place of the session, counted in the session's own division of a sequence, into a
// place of the grid, and takes the time from there. An unknown session is left without error,
// while a zero division raises before any row is changed.
void TServiceHoraireSession::ReinitialiserHorairesPourUneSession(uint32_t ANumeroSession) {
    TBaseViVur &base = *BaseViVur();
    TypeSessionConseil session;
    if (!base.XiSessionConseil->Lire(ANumeroSession, session)) return;
    TParametresGrille &grille = *base.ParametresGrille;
    const uint32_t S = session.PlacesParSequence, G = grille.GetPlacesParSequence();
    // Both divide a sequence: without them no place has a duration.
    if (S == 0 || G == 0)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceHoraireSession_RS_SansPlacesParSequence));
    const uint32_t N = grille.GetPlacesParJour(), R = session.PlaceRelativeATav;
    // Length of one place in each division. For a sequence of one hour, S = 4 gives 15 minutes for
    // dS and G = 2 gives 30 minutes for dG.
    const double dS = grille.GetDureeSequence() / S, dG = grille.GetDureeSequence() / G;
    const TXiLibelleHoraire &libelles = *base.XiLibelleHoraire;
    TXiHoraireSession &horaires = *base.XiHoraireSession;
    for (const uint32_t numero : horaires.HorairesDeLaSession(ANumeroSession)) {
        TypeHoraireSession h;
        // A row that cannot be read is passed over and the others are still computed.
        if (!horaires.Lire(numero, h)) continue;
        const uint32_t p = h.PlaceDansJour;
        const uint32_t o = p % S;
        // Whole sequences are converted to grid places and the remainder o stays in session
        // places. With S = 4, G = 2, R = 3 and p = 9, o is 1 and P is 3 + 2 * 2 = 7. The 64-bit
        // sum keeps a large value from wrapping round to a small one that would pass the test
        // against N.
        const uint64_t P = uint64_t(R) + uint64_t(p / S) * G;
        if (P < N) {
            h.Horaire = libelles.GetHoraire(h.PositionPlage, uint32_t(P)) + o * dS;
        } else if (P == N) {
            // The place just after the day's last one starts where place N - 1 ends. The test on N
            // matters because N - 1 on an unsigned 0 would wrap to a huge place number.
            const TDateTime fin = N > 0 ? libelles.GetHoraire(H_Fin, N - 1) : 0;
            h.Horaire = h.PositionPlage == H_Debut ? fin : fin + dS;
        } else {
            // Beyond the day there are no labels, so the time is extended evenly from the start of
            // place 0. With that start at 8:00, dG of 30 minutes and P = 12, debut is 14:00; for o
            // = 1 and dS of 15 minutes the place runs from 14:15 to 14:30.
            const TDateTime debut = libelles.GetHoraire(H_Debut, 0) + double(P) * dG;
            h.Horaire = debut + (h.PositionPlage == H_Debut ? o : o + 1) * dS;
        }
        horaires.Modifier(numero, h);
    }
}
