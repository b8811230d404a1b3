/*
 * Declares, for ten tables of the programme and homework-book side, which reference fields are
 * checked when the row they name is lost. Each entry pairs a check class with its fields, and the
 * macro chosen for a field sets how a lost reference is treated. There is no logic of its own
 * here, so changing the treatment of a reference means changing its entry.
 */
#include "verify/cahierdetextes/VerificateursProgrammesCDT.h"

// A field name is passed as text, so the compiler cannot catch a misspelt one.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurElementPilierDeCompetence,
                                  TAV_SUPPR("NumeroReferentiel"), TAV_SUPPR("NumeroPalier"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurLienSocle,
                                  TAV_SUPPR("NumeroElementCompetenceSource"),
                                  TAV_SUPPR("NumeroPilierDeCompetence"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurElementProgramme, TAV_SUPPR("NumeroChapitre"),
                                  TAV_SUPPR("NumeroProprietaire"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEltPgmTravailleBulletin, TAV_SUPPR("NumeroService"),
                                  TAV_SUPPR("NumeroPeriodeNotation"),
                                  TAV_SUPPR("NumeroElementProgramme"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEltPgmTravailleCDT, TAV_SUPPR("NumeroCDT"),
                                  TAV_SUPPR("NumeroElementProgramme"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurExecutionQCM, TAV_SUPPR("NumeroQCM"),
                                  TAV_SUPPR("NumeroDevoir"), TAV_SUPPR("NumeroRelationCDTElement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurLienDS, TAV_SUPPR("NumeroCahierDeTexte"),
                                  TAV_ZERO("NumeroLien"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurModeleTravailAFaire, TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurIManuel, TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPanierRessourceKiosque, TAV_SUPPR("NumeroIndividu"))
