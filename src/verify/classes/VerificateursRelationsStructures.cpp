/*
 * Defines the reference verifiers of link tables: pupils, classes, subjects, companies and the
 * like. A verifier here has no logic of its own; it is a list of the fields that point to another
 * table, each wrapped in the correction that applies when the target is lost. To cover a new
 * reference of one of these tables, add an entry to its list. The field names are given as text,
 * so a field renamed in its record must be renamed here by hand.
 */
#include "verify/classes/VerificateursRelationsStructures.h"

// Both ends are marked TAV_SUPPR, because a membership that has lost its pupil or its group no
// longer links anything. The lists below follow the same pattern except for
// TVerificateurRelationEleveGEPResponsableGEP, whose three fields are marked TAV_ZERO. Check which
// of the two a table uses before copying an entry from one list to another.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationGroupeEleveGEP, TAV_SUPPR("NumeroEleveGEP"),
                                  TAV_SUPPR("NumeroGroupeGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveGEPResponsableGEP,
                                  TAV_ZERO("NumeroEleveGEP"), TAV_ZERO("NumeroResponsableGEP"),
                                  TAV_ZERO("NumeroLienParente"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationBourseEleveGEP, TAV_SUPPR("NumeroBourse"),
                                  TAV_SUPPR("NumeroEleveGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereEleveGEP, TAV_SUPPR("NumeroEleveGEP"),
                                  TAV_SUPPR("NumeroMatiereGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereMatiereGEP,
                                  TAV_SUPPR("NumeroMatiere"), TAV_SUPPR("NumeroMatiereGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationDivisionMEFGEP, TAV_SUPPR("NumeroDivision"),
                                  TAV_SUPPR("NumeroMEF"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationClasseMEF, TAV_SUPPR("NumeroClasse"),
                                  TAV_SUPPR("NumeroMEF"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationClasseMatiere, TAV_SUPPR("NumeroClasse"),
                                  TAV_SUPPR("NumeroMatiere"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationClassePP, TAV_SUPPR("NumeroClasse"),
                                  TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationClasseResponsable, TAV_SUPPR("NumeroClasse"),
                                  TAV_SUPPR("NumeroResponsable"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationClasseSessionRencontre,
                                  TAV_SUPPR("NumeroClasse"), TAV_SUPPR("NumeroSession"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereFacultativeSessionConseil,
                                  TAV_SUPPR("NumeroSession"), TAV_SUPPR("NumeroMatiere"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEtablissementLV1,
                                  TAV_SUPPR("NumeroEtablissement"), TAV_SUPPR("NumeroLV1"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEntrepriseMetier,
                                  TAV_SUPPR("NumeroEntreprise"), TAV_SUPPR("NumeroMetier"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationLieuxDeStageSiegeSocial,
                                  TAV_SUPPR("NumeroSiegeSocial"), TAV_SUPPR("NumeroEntreprise"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEntiteSync,
                                  TAV_SUPPR("NumeroEntiteSyncMere"),
                                  TAV_SUPPR("NumeroEntiteSyncFille"))
