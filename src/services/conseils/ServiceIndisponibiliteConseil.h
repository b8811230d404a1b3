#pragma once

#include "services/conseils/IntervallesIndisponibilite.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/conseils/IndisponibiliteConseil.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The places of its session's grid where a council cannot be placed, as intervals kept
// merged per council. Creer, CreerSurModele and ModifierPlaces write what they are given;
// the array forms of adding and removing take each run of consecutive places.
#define TAV_METHODES_IServiceIndisponibiliteConseil(METHODE)                                       \
    METHODE(void, CreerSurModele, (VAR, TypeIndisponibiliteConseil, AIndisponibiliteConseil),      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroConseil), (ENTREE, uint32_t, APlaceDebut),      \
            (ENTREE, uint32_t, APlaceFin), (SORTIE, uint32_t, ANumeroCree))                        \
    METHODE(void, ModifierPlaces, (ENTREE, uint32_t, ANumeroIndisponibiliteConseil),               \
            (ENTREE, uint32_t, APlaceDebut), (ENTREE, uint32_t, APlaceFin))                        \
    METHODE(TPtr<IResultat>, ModifierPlacesTableau,                                                \
            (OUVERT, uint32_t, ATableauIndisponibilitesConseil), (ENTREE, uint32_t, APlaceDebut),  \
            (ENTREE, uint32_t, APlaceFin), (ENTREE, TypeOptionOperationTableau, AOption))          \
    METHODE(void, EnleverAuConseil, (ENTREE, uint32_t, ANumeroConseilDeClasse),                    \
            (ENTREE, uint32_t, AEffaceDebut), (ENTREE, uint32_t, AEffaceFin))                      \
    METHODE(TPtr<IResultat>, EnleverAuConseilTableau, (OUVERT, uint32_t, ATableauConseilDeClasse), \
            (OUVERT, uint32_t, ATableauPlaces), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, AjouterAuConseil, (ENTREE, uint32_t, ANumeroConseilDeClasse),                    \
            (ENTREE, uint32_t, AAjoutDebut), (ENTREE, uint32_t, AAjoutFin))                        \
    METHODE(TPtr<IResultat>, AjouterAuConseilTableau, (OUVERT, uint32_t, ATableauConseilDeClasse), \
            (OUVERT, uint32_t, ATableauPlaces), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroIndisponibiliteConseil))                    \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauIndisponibilitesConseil),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceIndisponibiliteConseil, IInterface,
                      "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}",
                      TAV_METHODES_IServiceIndisponibiliteConseil)

class TServiceIndisponibiliteConseil : public TServiceDizudo,
                                       public IServiceIndisponibiliteConseil {
    TAV_INTERFACES(TServiceIndisponibiliteConseil, TServiceDizudo, IServiceIndisponibiliteConseil)
    TAV_CLASSE(TServiceIndisponibiliteConseil, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeIndisponibiliteConseil &AIndisponibiliteConseil,
                        uint32_t &ANumeroCree) override;
    void Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
               uint32_t &ANumeroCree) override;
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
    void AjouterAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut,
                          uint32_t AAjoutFin) override;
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
    TPtr<IResultat> ParcourirConseils(std::span<const uint32_t> AConseils,
                                      std::span<const uint32_t> APlaces,
                                      TypeOptionOperationTableau AOption, TActionPlaces AAction);
};
