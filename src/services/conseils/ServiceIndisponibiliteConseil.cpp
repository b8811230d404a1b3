/*
 * Manages the stretches of places at which a council is unavailable, one table row per stretch,
 * edited either row by row or council by council. The row methods write to the table in BaseViVur.
 * The council methods build a short-lived TIntervallesConseil, whose overrides read that table and
 * send creations and deletions back through this service's own Creer and Supprimer, so both paths
 * end in the same writes. The array methods repeat the work number by number through
 * ParcourirTableau, which gathers the outcome in a result object.
 */
#include "services/conseils/ServiceIndisponibiliteConseil.h"

#include "services/conseils/IntervallesIndisponibilite.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

namespace {

// The intervals of one council.
class TIntervallesConseil : public TIntervallesIndisponibilite {
public:
    // Keeps references to the service and the table, so it must not outlive the call that builds
    // it; the methods below use it as a temporary or a local.
    TIntervallesConseil(TServiceIndisponibiliteConseil &AService, TXiIndisponibiliteConseil &ATable,
                        uint32_t AConseil)
        : FService(AService), FTable(ATable), FConseil(AConseil) {}

protected:
    // Read afresh from the table at each call and returned by value, so rows created or deleted
    // afterwards do not alter a list already handed out. The row number leads each entry because
    // Supprimer needs it to find the row again.
    QList<TIntervalle> Intervalles() const override {
        QList<TIntervalle> r;
        for (uint32_t n : FTable.IndisponibilitesDeConseil(FConseil)) {
            const TypeIndisponibiliteConseil &i = FTable.GetExistant(n);
            r.append({n, i.PlaceDebut, i.PlaceFin});
        }
        return r;
    }
    // The base class speaks only of places; the council is added here from FConseil. The number of
    // the new row has no way back through this signature and is dropped.
    void Creer(uint32_t ADebut, uint32_t AFin) override {
        uint32_t cree = 0;
        FService.Creer(FConseil, ADebut, AFin, cree);
    }
    void Supprimer(uint32_t ANumero) override { FService.Supprimer(ANumero); }

private:
    TServiceIndisponibiliteConseil &FService;
    TXiIndisponibiliteConseil &FTable;
    uint32_t FConseil;
};

} // namespace

void TServiceIndisponibiliteConseil::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceIndisponibiliteConseil>();
    // Methods and parameters are named by text, which the compiler does not check against the
    // interface: a parameter renamed there has to be renamed in these calls too.
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    // A dotted path reaches inside an argument: here the council number held in the record,
    // further down the elements of an array.
    lier({"CreerSurModele"}, "AIndisponibiliteConseil.NumeroConseil", base.XiConseilDeClasse);
    lier({"Creer"}, "ANumeroConseil", base.XiConseilDeClasse);
    lier({"EnleverAuConseil", "AjouterAuConseil"}, "ANumeroConseilDeClasse",
         base.XiConseilDeClasse);
    lier({"EnleverAuConseilTableau", "AjouterAuConseilTableau"}, "ATableauConseilDeClasse.Elements",
         base.XiConseilDeClasse);
    lier({"CreerSurModele", "Creer"}, "ANumeroCree", base.XiIndisponibiliteConseil);
    lier({"ModifierPlaces", "Supprimer"}, "ANumeroIndisponibiliteConseil",
         base.XiIndisponibiliteConseil);
    lier({"ModifierPlacesTableau", "SupprimerTableau"}, "ATableauIndisponibilitesConseil.Elements",
         base.XiIndisponibiliteConseil);
    // The leading :: is needed, as a plain Creer in this scope would find the service's own
    // method.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceIndisponibiliteConseil::CreerSurModele(
    TypeIndisponibiliteConseil &AIndisponibiliteConseil, uint32_t &ANumeroCree) {
    // The caller's record is passed on whole; unlike Creer, nothing is filled in from the table's
    // defaults.
    ANumeroCree = BaseViVur()->XiIndisponibiliteConseil->Creer(AIndisponibiliteConseil);
}

void TServiceIndisponibiliteConseil::Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut,
                                           uint32_t APlaceFin, uint32_t &ANumeroCree) {
    TXiIndisponibiliteConseil &table = *BaseViVur()->XiIndisponibiliteConseil;
    // Starting from the table's default row leaves any field not set below with its default value.
    TypeIndisponibiliteConseil r = table.Defaut();
    r.NumeroConseil = ANumeroConseil;
    r.PlaceDebut = APlaceDebut;
    r.PlaceFin = APlaceFin;
    ANumeroCree = table.Creer(r);
}

void TServiceIndisponibiliteConseil::ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil,
                                                    uint32_t APlaceDebut, uint32_t APlaceFin) {
    TXiIndisponibiliteConseil &table = *BaseViVur()->XiIndisponibiliteConseil;
    // A copy of the whole row, since Modifier is given a full record: the council and any other
    // field go back unchanged, and only the two places differ.
    TypeIndisponibiliteConseil r = table.GetExistant(ANumeroIndisponibiliteConseil);
    r.PlaceDebut = APlaceDebut;
    r.PlaceFin = APlaceFin;
    table.Modifier(ANumeroIndisponibiliteConseil, r);
}

TPtr<IResultat> TServiceIndisponibiliteConseil::ModifierPlacesTableau(
    std::span<const uint32_t> ATableauIndisponibilitesConseil, uint32_t APlaceDebut,
    uint32_t APlaceFin, TypeOptionOperationTableau AOption) {
    // Every row listed is given the same two places; they are not offsets.
    return ParcourirTableau(
        [&](uint32_t ALigne) { ModifierPlaces(ALigne, APlaceDebut, APlaceFin); },
        ATableauIndisponibilitesConseil, AOption,
        CreerResultatOperationTableau<TResultatBaseModificationTableauPartielle>(false),
        BaseViVur()->XiIndisponibiliteConseil, false);
}

void TServiceIndisponibiliteConseil::EnleverAuConseil(uint32_t ANumeroConseilDeClasse,
                                                      uint32_t AEffaceDebut, uint32_t AEffaceFin) {
    TBaseViVur &b = *BaseViVur();
    b.XiConseilDeClasse->VerifierExistence(ANumeroConseilDeClasse, false);
    // One removal may take several row writes, made through Creer and Supprimer. Valider is
    // reached only once Enlever has returned, so an exception on the way leaves the transaction
    // unvalidated.
    TGardeTransaction garde(OuvrirTransaction());
    TIntervallesConseil(*this, *b.XiIndisponibiliteConseil, ANumeroConseilDeClasse)
        .Enlever(AEffaceDebut, AEffaceFin);
    garde.Valider();
}

void TServiceIndisponibiliteConseil::AjouterAuConseil(uint32_t ANumeroConseilDeClasse,
                                                      uint32_t AAjoutDebut, uint32_t AAjoutFin) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction());
    b.XiConseilDeClasse->VerifierExistence(ANumeroConseilDeClasse, false);
    TIntervallesConseil(*this, *b.XiIndisponibiliteConseil, ANumeroConseilDeClasse)
        .Ajouter(AAjoutDebut, AAjoutFin);
    garde.Valider();
}

TPtr<IResultat> TServiceIndisponibiliteConseil::ParcourirConseils(
    std::span<const uint32_t> AConseils, std::span<const uint32_t> APlaces,
    TypeOptionOperationTableau AOption, TActionPlaces AAction) {
    TBaseViVur &b = *BaseViVur();
    // The numbers walked here are councils, not interval rows, hence XiConseilDeClasse as the
    // table given to ParcourirTableau.
    return ParcourirTableau(
        [&](uint32_t AConseil) {
            // Each council's runs in a level of their own, as its single operations.
            TGardeTransaction garde(OuvrirTransaction());
            b.XiConseilDeClasse->VerifierExistence(AConseil, false);
            // Built anew for each council, as the object is tied to one council number. AAction is
            // a pointer to a base class member, so one loop serves both adding and removing.
            TIntervallesConseil intervalles(*this, *b.XiIndisponibiliteConseil, AConseil);
            (intervalles.*AAction)(APlaces);
            garde.Valider();
        },
        AConseils, AOption,
        CreerResultatOperationTableau<TResultatBaseModificationTableauPartielle>(false),
        b.XiConseilDeClasse, false);
}

TPtr<IResultat> TServiceIndisponibiliteConseil::EnleverAuConseilTableau(
    std::span<const uint32_t> ATableauConseilDeClasse, std::span<const uint32_t> ATableauPlaces,
    TypeOptionOperationTableau AOption) {
    return ParcourirConseils(ATableauConseilDeClasse, ATableauPlaces, AOption,
                             &TIntervallesIndisponibilite::EnleverPlaces);
}

TPtr<IResultat> TServiceIndisponibiliteConseil::AjouterAuConseilTableau(
    std::span<const uint32_t> ATableauConseilDeClasse, std::span<const uint32_t> ATableauPlaces,
    TypeOptionOperationTableau AOption) {
    return ParcourirConseils(ATableauConseilDeClasse, ATableauPlaces, AOption,
                             &TIntervallesIndisponibilite::AjouterPlaces);
}

void TServiceIndisponibiliteConseil::Supprimer(uint32_t ANumeroIndisponibiliteConseil) {
    TXiIndisponibiliteConseil &table = *BaseViVur()->XiIndisponibiliteConseil;
    // Checked first, so that the deletion is only asked for once the row is known to exist. The
    // table takes a list of numbers, here a list of one.
    table.VerifierExistence(ANumeroIndisponibiliteConseil, false);
    table.Supprimer({ANumeroIndisponibiliteConseil});
}

TPtr<IResultat> TServiceIndisponibiliteConseil::SupprimerTableau(
    std::span<const uint32_t> ATableauIndisponibilitesConseil, TypeOptionOperationTableau AOption) {
    // Each row goes through the single Supprimer, existence check included. The result type is the
    // one for deletions, where ModifierPlacesTableau uses the one for modifications.
    return ParcourirTableau(
        [&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauIndisponibilitesConseil, AOption,
        CreerResultatOperationTableau<TResultatBaseSuppressionTableauPartielle>(false),
        BaseViVur()->XiIndisponibiliteConseil, false);
}
