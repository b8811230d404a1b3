/*
 * Declares the service that edits the unavailable intervals of councils. Some methods take the
 * number of an interval row and act on that row alone; others take a council number and a range or
 * list of places, and leave it to TIntervallesIndisponibilite to settle which rows change. Array
 * forms add an option for the handling of errors and answer with an IResultat.
 */
#pragma once

#include "verify/contrats/ServicesIndisponibilitesConseil.h"

#include "services/conseils/IntervallesIndisponibilite.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/conseils/IndisponibiliteConseil.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

class TServiceIndisponibiliteConseil : public TServiceDizudo,
                                       public IServiceIndisponibiliteConseil {
    TAV_INTERFACES(TServiceIndisponibiliteConseil, TServiceDizudo, IServiceIndisponibiliteConseil)
    TAV_CLASSE(TServiceIndisponibiliteConseil, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeIndisponibiliteConseil &AIndisponibiliteConseil,
                        uint32_t &ANumeroCree) override;
    // ANumeroCree is an output: it receives the number the table gives the new row. Existing
    // intervals of the council are neither read nor merged here; AjouterAuConseil is the way in
    // that takes them into account.
    void Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
               uint32_t &ANumeroCree) override;
    // Sets both ends at once; the row stays with its council.
    void ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil, uint32_t APlaceDebut,
                        uint32_t APlaceFin) override;
    TPtr<IResultat> ModifierPlacesTableau(std::span<const uint32_t> ATableauIndisponibilitesConseil,
                                          uint32_t APlaceDebut, uint32_t APlaceFin,
                                          TypeOptionOperationTableau AOption) override;
    // In a transaction of its own: a failure half-way leaves the intervals as they were.
    void EnleverAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AEffaceDebut,
                          uint32_t AEffaceFin) override;
    TPtr<IResultat> EnleverAuConseilTableau(std::span<const uint32_t> ATableauConseilDeClasse,
                                            std::span<const uint32_t> ATableauPlaces,
                                            TypeOptionOperationTableau AOption) override;
    // Runs in its own transaction, as the removal does.
    void AjouterAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut,
                          uint32_t AAjoutFin) override;
    // The same list of places is applied to every council of the array.
    TPtr<IResultat> AjouterAuConseilTableau(std::span<const uint32_t> ATableauConseilDeClasse,
                                            std::span<const uint32_t> ATableauPlaces,
                                            TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroIndisponibiliteConseil) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauIndisponibilitesConseil,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    using TActionPlaces = void (TIntervallesIndisponibilite::*)(std::span<const uint32_t>);
    // Shared loop of the two council array methods, which differ only in the member function
    // passed as AAction. Each council is checked and changed inside its own transaction level.
    TPtr<IResultat> ParcourirConseils(std::span<const uint32_t> AConseils,
                                      std::span<const uint32_t> APlaces,
                                      TypeOptionOperationTableau AOption, TActionPlaces AAction);
};
