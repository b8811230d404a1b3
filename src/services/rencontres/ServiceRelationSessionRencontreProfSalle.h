/*
 * Declares the service that assigns rooms to teachers for a session, either on a known row or by
 * looking the row up from the teacher and the session.
 */
#pragma once

#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/socle/ServiceDizudo.h"

// The room where each teacher receives during a session.
class TServiceRelationSessionRencontreProfSalle : public TServiceDizudo,
                                                  public IServiceRelationSessionRencontreProfSalle {
    TAV_INTERFACES(TServiceRelationSessionRencontreProfSalle, TServiceDizudo,
                   IServiceRelationSessionRencontreProfSalle)
    TAV_CLASSE(TServiceRelationSessionRencontreProfSalle, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Adds a row without looking for one the teacher may already have in the session; use the next
    // method for that.
    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroSalle, uint32_t ANumeroSessionRencontre,
               uint32_t &ANumeroCree) override;
    // Creates the row or changes the room of the first one found. ANumeroCree receives that row's
    // number in both cases.
    void AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(uint32_t ANumeroProfesseur,
                                                                   uint32_t ANumeroSession,
                                                                   uint32_t ANumeroSalle,
                                                                   uint32_t &ANumeroCree) override;
    // The room must exist (0 refused).
    void ModifierSalle(uint32_t ANumeroRelationSessionRencontreProfSalle,
                       uint32_t ANumeroSalle) override;
    void Supprimer(uint32_t ANumeroRelationSessionRencontreProfSalle) override;
    // ATableauMachs holds row numbers of this relation.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMachs,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
