/*
 * Manages the stretches of places at which a participant is unavailable in one council session. A
 * row belongs to a session, a kind of participant and a participant number, and these three
 * together select the rows an operation works on. Range edits go through TIntervallesParticipant,
 * which reads the table and writes back through this service's Creer and Supprimer. The array
 * forms either walk row numbers with ParcourirTableau or walk participants with
 * ParcourirParticipants. DecalerSurModification moves an existing interval when the session's
 * first day changes.
 */
#include "services/conseils/ServiceIndisponibiliteParticipantConseil.h"

#include "services/conseils/IntervallesIndisponibilite.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/SessionConseil.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>
#include <optional>

namespace {

// The intervals of one participant in one session.
class TIntervallesParticipant : public TIntervallesIndisponibilite {
public:
    // The service and table are held by reference, so the object is only good for the length of
    // the call that creates it.
    TIntervallesParticipant(TServiceIndisponibiliteParticipantConseil &AService,
                            TXiIndisponibiliteParticipantConseil &ATable, uint32_t ASession,
                            TypeParticipantConseil AGenre, uint32_t AParticipant)
        : FService(AService), FTable(ATable), FSession(ASession), FGenre(AGenre),
          FParticipant(AParticipant) {}

protected:
    // Only the rows matching session, kind and number are listed; the same participant's intervals
    // in another session stay out of reach. The list is a copy, unaffected by rows created or
    // deleted later.
    QList<TIntervalle> Intervalles() const override {
        QList<TIntervalle> r;
        for (uint32_t n :
             FTable.IndisposDuParticipantDansLaSession(FParticipant, FGenre, FSession)) {
            const TypeIndisponibiliteParticipantConseil &i = FTable.GetExistant(n);
            r.append({n, i.PlaceDebut, i.PlaceFin});
        }
        return r;
    }
    // Completes the places with the session, kind and participant kept in the object, so that a
    // new row falls in the same group as those listed by Intervalles.
    void Creer(uint32_t ADebut, uint32_t AFin) override {
        uint32_t cree = 0;
        FService.Creer(FSession, ADebut, AFin, FGenre, FParticipant, cree);
    }
    void Supprimer(uint32_t ANumero) override { FService.Supprimer(ANumero); }

private:
    TServiceIndisponibiliteParticipantConseil &FService;
    TXiIndisponibiliteParticipantConseil &FTable;
    uint32_t FSession;
    TypeParticipantConseil FGenre;
    uint32_t FParticipant;
};

} // namespace

void TServiceIndisponibiliteParticipantConseil::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceIndisponibiliteParticipantConseil>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    // These methods share one parameter name for the session, so a single call covers them. The
    // participant number is bound to no table here: it has meaning only along with the kind of
    // participant.
    lier({"Creer", "EnleverAuParticipantConseil", "EnleverAuParticipantConseilTableau",
          "AjouterAuParticipantConseil", "AjouterAuParticipantConseilTableau"},
         "ANumeroSession", base.XiSessionConseil);
    lier({"Creer"}, "ANumeroCree", base.XiIndisponibiliteParticipantConseil);
    lier({"ModifierPlaces", "DecalerSurModification", "Supprimer"},
         "ANumeroIndisponibiliteParticipantConseil", base.XiIndisponibiliteParticipantConseil);
    lier({"DecalerTableauSurModification"}, "ATableauIndisposParticipant.Elements",
         base.XiIndisponibiliteParticipantConseil);
    lier({"SupprimerTableau"}, "ATableauIndisponibilitesParticipantConseil.Elements",
         base.XiIndisponibiliteParticipantConseil);
    // Without the leading :: the name would resolve to the service's own Creer.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceIndisponibiliteParticipantConseil::Creer(uint32_t ANumeroSession, uint32_t APlaceDebut,
                                                      uint32_t APlaceFin,
                                                      TypeParticipantConseil AGenreParticipant,
                                                      uint32_t ANumeroParticipant,
                                                      uint32_t &ANumeroCree) {
    TXiIndisponibiliteParticipantConseil &table = *BaseViVur()->XiIndisponibiliteParticipantConseil;
    // Fields not set below keep the table's defaults. Kind and number must be written together, as
    // the later lookup by participant uses both.
    TypeIndisponibiliteParticipantConseil r = table.Defaut();
    r.NumeroSession = ANumeroSession;
    r.PlaceDebut = APlaceDebut;
    r.PlaceFin = APlaceFin;
    r.GenreParticipant = AGenreParticipant;
    r.NumeroParticipant = ANumeroParticipant;
    ANumeroCree = table.Creer(r);
}

void TServiceIndisponibiliteParticipantConseil::ModifierPlaces(
    uint32_t ANumeroIndisponibiliteParticipantConseil, uint32_t APlaceDebut, uint32_t APlaceFin) {
    TXiIndisponibiliteParticipantConseil &table = *BaseViVur()->XiIndisponibiliteParticipantConseil;
    // Copied, then written back whole: session, kind and participant are carried over untouched.
    TypeIndisponibiliteParticipantConseil r =
        table.GetExistant(ANumeroIndisponibiliteParticipantConseil);
    r.PlaceDebut = APlaceDebut;
    r.PlaceFin = APlaceFin;
    table.Modifier(ANumeroIndisponibiliteParticipantConseil, r);
}

void TServiceIndisponibiliteParticipantConseil::DecalerSurModification(
    uint32_t ANumeroIndisponibiliteParticipantConseil, int32_t AOffSetDateDebut,
    int32_t ADureeParJourSession) {
    // With no shift the method ends before the row is even looked up.
    if (AOffSetDateDebut == 0) return;
    const TypeIndisponibiliteParticipantConseil &r =
        BaseViVur()->XiIndisponibiliteParticipantConseil->GetExistant(
            ANumeroIndisponibiliteParticipantConseil);
    // Places count from the session's first day, so a start moved later lowers every place. With
    // 10 places a day and an offset of 2 days the shift is 20; an offset of -1 gives -10, which
    // raises the places instead. The product is taken in 64 bits, as two 32-bit factors could
    // overflow.
    const int64_t decalage = int64_t(AOffSetDateDebut) * ADureeParJourSession;
    // Signed 64-bit values let the result go below zero; unsigned subtraction would wrap round to
    // a huge place. Both ends are read here, before any write to the row.
    const int64_t debut = int64_t(r.PlaceDebut) - decalage, fin = int64_t(r.PlaceFin) - decalage;
    // PlaceFin belongs to the interval, so an end at exactly 0 still leaves one place and the row
    // stays. With a shift of 20, places 5 to 12 become -15 to -8 and the row is deleted.
    if (fin < 0) {
        Supprimer(ANumeroIndisponibiliteParticipantConseil);
        return;
    }
    // Only the start can still be negative at this point. With a shift of 20, places 15 to 25
    // become -5 to 5 and are stored as 0 to 5.
    ModifierPlaces(ANumeroIndisponibiliteParticipantConseil, uint32_t(std::max<int64_t>(debut, 0)),
                   uint32_t(fin));
}

TPtr<IResultat> TServiceIndisponibiliteParticipantConseil::DecalerTableauSurModification(
    std::span<const uint32_t> ATableauIndisposParticipant, int32_t AOffSetDateDebut,
    int32_t ADureeParJourSession, TypeOptionOperationTableau AOption) {
    // Every row is shifted by the same amount, and some may be deleted on the way, although the
    // result object is the one for modifications.
    return ParcourirTableau(
        [&](uint32_t ALigne) {
            DecalerSurModification(ALigne, AOffSetDateDebut, ADureeParJourSession);
        },
        ATableauIndisposParticipant, AOption,
        CreerResultatOperationTableau<TResultatBaseModificationTableauPartielle>(false),
        BaseViVur()->XiIndisponibiliteParticipantConseil, false);
}

void TServiceIndisponibiliteParticipantConseil::EnleverAuParticipantConseil(
    uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
    uint32_t AEffaceDebut, uint32_t AEffaceFin) {
    TBaseViVur &b = *BaseViVur();
    // The session is checked before its intervals are read or changed.
    b.XiSessionConseil->VerifierExistence(ANumeroSession, true);
    TIntervallesParticipant(*this, *b.XiIndisponibiliteParticipantConseil, ANumeroSession,
                            AGenreParticipant, ANumeroParticipant)
        .Enlever(AEffaceDebut, AEffaceFin);
}

void TServiceIndisponibiliteParticipantConseil::AjouterAuParticipantConseil(
    uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
    uint32_t AAjoutDebut, uint32_t AAjoutFin) {
    TBaseViVur &b = *BaseViVur();
    b.XiSessionConseil->VerifierExistence(ANumeroSession, true);
    TIntervallesParticipant(*this, *b.XiIndisponibiliteParticipantConseil, ANumeroSession,
                            AGenreParticipant, ANumeroParticipant)
        .Ajouter(AAjoutDebut, AAjoutFin);
}

TPtr<IResultat> TServiceIndisponibiliteParticipantConseil::ParcourirParticipants(
    uint32_t ASession, TypeParticipantConseil AGenre, std::span<const uint32_t> AParticipants,
    std::span<const uint32_t> APlaces, TypeOptionOperationTableau AOption,
    const TPtr<IEditionResultatOperationTableau> &APartiel, TActionPlaces AAction) {
    // Has its own loop instead of ParcourirTableau because the numbers walked are participants,
    // while the result object is tied to the table of intervals.
    TBaseViVur &b = *BaseViVur();
    TXiIndisponibiliteParticipantConseil &table = *b.XiIndisponibiliteParticipantConseil;
    APartiel->DefinirTable(&table);
    // One transaction spans all participants only under OOT_AnnulerSiErreur. Under any other
    // option none is opened here, and the writes for one participant are not grouped with those
    // for the next.
    std::optional<TGardeTransaction> garde;
    if (AOption == OOT_AnnulerSiErreur) garde.emplace(OuvrirTransaction());
    for (uint32_t participant : AParticipants) {
        try {
            // Inside the try on purpose: a session that fails the check is recorded against the
            // participant at hand instead of escaping from the method. The check is repeated for
            // each participant.
            b.XiSessionConseil->VerifierExistence(ASession, true);
            TIntervallesParticipant intervalles(*this, table, ASession, AGenre, participant);
            (intervalles.*AAction)(APlaces);
        } catch (const std::exception &e) {
            // The first interval row of the participant in this session stands for the participant
            // in the report. It is looked up after the failure, so it reflects the table as it is
            // then. A false answer ends the loop; a true one goes on to the next participant.
            if (!APartiel->EnregistrerException(
                    e, table.PremiereIndispoDe(participant, AGenre, ASession), AOption))
                break;
        }
    }
    if (garde) garde->Valider();
    return APartiel->ResultatFinal(AOption);
}

TPtr<IResultat> TServiceIndisponibiliteParticipantConseil::EnleverAuParticipantConseilTableau(
    uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
    std::span<const uint32_t> ATableauParticipant, std::span<const uint32_t> ATableauPlaces,
    TypeOptionOperationTableau AOption) {
    // Differs from the adding form only in the result object and the member function handed over.
    return ParcourirParticipants(ANumeroSession, AGenreParticipant, ATableauParticipant,
                                 ATableauPlaces, AOption,
                                 CreerResultatEnleverAuParticipantConseilTableauPartielle(true),
                                 &TIntervallesIndisponibilite::EnleverPlaces);
}

TPtr<IResultat> TServiceIndisponibiliteParticipantConseil::AjouterAuParticipantConseilTableau(
    uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
    std::span<const uint32_t> ATableauParticipant, std::span<const uint32_t> ATableauPlaces,
    TypeOptionOperationTableau AOption) {
    return ParcourirParticipants(ANumeroSession, AGenreParticipant, ATableauParticipant,
                                 ATableauPlaces, AOption,
                                 CreerResultatAjouterAuParticipantConseilTableauPartielle(true),
                                 &TIntervallesIndisponibilite::AjouterPlaces);
}

void TServiceIndisponibiliteParticipantConseil::Supprimer(
    uint32_t ANumeroIndisponibiliteParticipantConseil) {
    TXiIndisponibiliteParticipantConseil &table = *BaseViVur()->XiIndisponibiliteParticipantConseil;
    // Opens its own transaction even when called from TIntervallesParticipant,
    // DecalerSurModification or SupprimerTableau, so it may run within one already open.
    TGardeTransaction garde(OuvrirTransaction());
    table.VerifierExistence(ANumeroIndisponibiliteParticipantConseil, false);
    table.Supprimer({ANumeroIndisponibiliteParticipantConseil});
    garde.Valider();
}

TPtr<IResultat> TServiceIndisponibiliteParticipantConseil::SupprimerTableau(
    std::span<const uint32_t> ATableauIndisponibilitesParticipantConseil,
    TypeOptionOperationTableau AOption) {
    // Goes through the single Supprimer, so each row has its own check and its own transaction.
    return ParcourirTableau(
        [&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauIndisponibilitesParticipantConseil,
        AOption, CreerResultatOperationTableau<TResultatBaseSuppressionTableauPartielle>(false),
        BaseViVur()->XiIndisponibiliteParticipantConseil, false);
}
