#pragma once

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceGroupeVerifie.h"

#include <map>

// The groups. Each group bears a name here and one in Dorvane, both unique: the one of the
// program that made the group is the master, the other is derived from it unless the user
// typed it. A single-field change checks the row first, then writes through the table, whose
// unique keys and reference checks refuse what they must; the creations write without that
// check.
// It also answers the course services' IServiceFratrieGroupe, whose one operation is the
// family duplication here, and the group checks' IServiceGroupeVerifie, whose renames and
// genre are this interface's own.
class TServiceGroupe : public TServiceDizudo,
                       public IServiceGroupe,
                       public IServiceFratrieGroupe,
                       public IServiceGroupeVerifie {
    TAV_INTERFACES(TServiceGroupe, TServiceDizudo, IServiceGroupe, IServiceFratrieGroupe,
                   IServiceGroupeVerifie)
    TAV_CLASSE(TServiceGroupe, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeGroupe &AGroupe, uint32_t &ANumeroCree) override;
    // The other program's name is derived from ANom, which is kept as given.
    void Creer(const QString &ANom, bool ACreeParTav, bool AMAJAutoDepuisTav,
               uint32_t &ANumeroCree) override;
    void CreerParRepartition(const QString &ANom, uint32_t &ANumeroCree) override;
    // A Dorvane name the user typed for a group made here survives; a derived one follows.
    void ModifierNomTav(uint32_t ANumeroGroupe, const QString &ANomTav) override;
    // A group made in Dorvane takes a timetable name derived from the new one.
    void ModifierNomDorvane(uint32_t ANumeroGroupe, const QString &ANomDorvane) override;
    TPtr<IResultat> ReinitialiserNomDorvaneTableau(std::span<const uint32_t> ATableauGroupes,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierNomsTavetDorvane(uint32_t ANumeroGroupe, const QString &ANomTav,
                                  const QString &ANomDorvane) override;
    void ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) override;
    TPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauGroupes,
                                            uint32_t AEffectif,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) override;
    TPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauGroupes,
                                          uint32_t ANumeroNiveau,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierCouleur(uint32_t ANumeroGroupe, TColor ACouleur) override;
    TPtr<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauGroupes,
                                           TColor ACouleur,
                                           TypeOptionOperationTableau AOption) override;
    // A colour drawn at random for each group, the generator seeded from the clock per call.
    TPtr<IResultat> ModifierCouleurAutoTableau(std::span<const uint32_t> ATableauGroupes,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) override;
    TPtr<IResultat> ModifierContratTableau(std::span<const uint32_t> ATableauGroupes,
                                           uint32_t ANumeroContrat,
                                           TypeOptionOperationTableau AOption) override;
    // Only in a base built from the national files, for a group of a private establishment:
    // the group takes its classes' divisions' common contract.
    void MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) override;
    TPtr<IResultat>
    MettreAJourContratTableauSiNecessaire(std::span<const uint32_t> ATableauGroupes,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierMAJAutoDepuisTav(uint32_t ANumeroGroupe, bool AMAJAutoDepuisTav) override;
    void ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation) override;
    // The genre its classes share; Multiple when they differ, Aucun without class.
    void ActualiserGenreNotation(uint32_t ANumeroGroupe) override;
    // The contract of every group of the class, a group's failure not stopping the others.
    void MettreAJourContratDeClasse(uint32_t ANumeroClasse) override;
    void ModifierCreeDansTav(uint32_t ANumeroGroupe, bool ACreeDansTav) override;
    TPtr<IResultat> ModifierCreeDansTavTableau(std::span<const uint32_t> ATableauGroupes,
                                               bool ACreeDansTav,
                                               TypeOptionOperationTableau AOption) override;

    // The group, then each component in array order through the component service, all or
    // nothing.
    void CreerAvecComposantes(const QString &ANom, bool ACreeParTav, bool AMAJAutoDepuisTav,
                              TypeGenreRessource AGenreComposante,
                              std::span<const uint32_t> ATableauComposantes,
                              uint32_t &ANumeroCree) override;
    // A group for each half of the class's first split that no group holds yet, named after
    // the half (made free with the table's "_" rule); nothing when every split part of the
    // class is already in a group.
    void CreerUnGroupeParPartieDedoublement(uint32_t ANumeroClasse, bool ACreeParTav) override;
    // One transaction around the loop with OOT_AnnulerSiErreur only.
    TPtr<IResultat>
    CreerUnGroupeParPartieDedoublementTableau(std::span<const uint32_t> ATableauClasses,
                                              bool ACreeParTav,
                                              TypeOptionOperationTableau AOption) override;
    // The group and its siblings (the groups met through the partitions of their parts)
    // copied onto new partitions and parts of the same classes, all or nothing; the models
    // (the group first) and their copies at the same positions, 0 for a model that does not
    // exist. Whole-class components are not copied.
    void DupliquerFratrie(uint32_t ANumeroGroupeSrc, const QString &ANouveauNom, bool ACreeParTav,
                          TCardinalDynArray &AGroupesModeles,
                          TCardinalDynArray &AGroupesCrees) override;
    // One duplication per family met in the array, each committed by itself.
    TPtr<IResultat> DupliquerFratrieTableau(std::span<const uint32_t> ATableauGroupes,
                                            bool ACreeParTav,
                                            TypeOptionOperationTableau AOption) override;

    // One group named like the national group with one part per class, in the class's
    // national-structure partition ("SIECLE"), both reused when there; all or nothing.
    void CreerDepuisGroupeGEP(uint32_t ANumeroGroupeGEP, uint32_t &ANumeroCree) override;
    // No enclosing transaction: each national group's group stands or falls alone.
    TPtr<IResultat> CreerDepuisGroupesGEPTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                                 TypeOptionOperationTableau AOption) override;
    // 0 releases the link; the national group's processed mark and the parts stay.
    void ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP,
                           bool AUpdateNomGroupeGEP) override;
    // The members' course correspondences go, the group is renamed ("_" in front until free)
    // when asked and its parts take their part divisions; all or nothing.
    void EtablirCorrespondanceGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP,
                                        bool ARenommerLeGroupe, bool &ANomPrevuModifie) override;
    void ModifierNomGroupeGEP(uint32_t ANumeroGroupe, const QString &ANomGroupeGEP) override;
    // Every group but the default one loses its copied national name, keeping its link.
    TPtr<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) override;

    // The group, its courses (those the deletion data list for deletion, the others losing
    // it) and every row naming it, all or nothing; EErreurSuppressionGroupeAvecNotes while
    // it holds data of a blocking kind. The locked weeks and the substitutes' hold on the
    // making-room cancellations come back in every case.
    void Supprimer(uint32_t ANumeroGroupe, TypesDonneesSuppressionRessources ADonneesBloquantes,
                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
    // The checks' deletion: nothing blocks, no status forced.
    void Supprimer(uint32_t ANumeroGroupe) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauGroupes,
                                     TypesDonneesSuppressionRessources ADonneesBloquantes,
                                     TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                     TypeOptionOperationTableau AOption) override;
    // Every group in the table's order; the default one is among the refused.
    TPtr<IResultat> SupprimerTous(TypesDonneesSuppressionRessources ADonneesBloquantes,
                                  TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                  TypeOptionOperationTableau AOption) override;
    // The group as a name: its courses keep existing and lose it without their components'
    // handling; the course kinds never block.
    void SupprimerLeNomDuGroupe(uint32_t ANumeroGroupe,
                                TypesDonneesSuppressionRessources ADonneesBloquantes) override;
    TPtr<IResultat>
    SupprimerLeNomDuGroupeTableau(std::span<const uint32_t> ATableauGroupes,
                                  TypesDonneesSuppressionRessources ADonneesBloquantes,
                                  TypeOptionOperationTableau AOption) override;
    // A group all of whose courses are history ones (EErreurSuppressionGroupeNonAncien
    // otherwise), named after a current group and a date: its teaching services go to that
    // group first, then its name is deleted.
    void
    SupprimerLeNomDeLAncienGroupe(uint32_t ANumeroGroupe,
                                  TypesDonneesSuppressionRessources ADonneesBloquantes) override;
    TPtr<IResultat>
    SupprimerLeNomDeLAncienGroupeTableau(std::span<const uint32_t> ATableauGroupes,
                                         TypesDonneesSuppressionRessources ADonneesBloquantes,
                                         TypeOptionOperationTableau AOption) override;
    // The second group's courses over the weeks take the first group (history and
    // substitute courses through the history service), then the second group is deleted,
    // all or nothing. ASupprimerLiens first unlinks, where the link is not mandatory, the
    // first group's parts from the parts of the courses met with the second group's: its
    // courses' siblings, and the first group's courses at the same places.
    void Identifier(const TypeDateEffet &ADateEffet, uint32_t ANumeroGroupe1,
                    uint32_t ANumeroGroupe2, const TypeDomaine &ADomaine,
                    bool ASupprimerLiens) override;
    // The subject services of the first group tied to no class go to the second: moved when
    // they hold nothing about pupils outside it (the second's matching service, when empty,
    // giving way), their content copied into its matching service (made when missing)
    // otherwise. The first group goes when no such service is left and it is an old group.
    void IdentifierGroupesPourNotation(uint32_t ANumeroGroupeSrce,
                                       uint32_t ANumeroGroupeDest) override;
    // The current group's name in an old group's "<name>_dd/mm/yyyy": empty unless the date
    // closes the name, follows at least one character and is a real day from 1900 on.
    static QString NomDuGroupeCourant(const QString &ANom);

protected:
    void DefinirProxies() override;

private:
    // One group of the family; APartitions maps the model partitions to their copies.
    uint32_t DupliquerUnGroupe(uint32_t AModele, const QString &ANouveauNom, bool ACreeParTav,
                               std::map<uint32_t, uint32_t> &APartitions);
    // The row check, then one read, AChanger and one write.
    template <class F> void Changer(uint32_t AGroupe, F AChanger);
    TPtr<IResultat> PourChaque(const std::function<void(uint32_t)> &AElement,
                               std::span<const uint32_t> AGroupes,
                               TypeOptionOperationTableau AOption);
    // The common end of every deletion: the courses, the rows naming the group, the row.
    void RetirerGroupe(uint32_t AGroupe, bool ANomSeulement, std::span<const uint32_t> ANormaux,
                       std::span<const uint32_t> ASubstituts,
                       std::span<const uint32_t> AHistoriques);
    // EErreurSuppressionGroupeAvecNotes when the blocking kinds but the courses' find data.
    void VerifierSuppressionDuNom(uint32_t ANumeroGroupe,
                                  TypesDonneesSuppressionRessources ADonneesBloquantes);
    void TransfererAuGroupeCourant(uint32_t AAncien, uint32_t ACourant);
    void DelierPartiesAvantIdentification(uint32_t AGroupe1, std::span<const uint32_t> ACours,
                                          TypeDomaine ADomaine);
    // One deletion per group under the substitutes' hold, each committed by itself.
    TPtr<IResultat> SupprimerEnTableau(const std::function<void(uint32_t)> &AElement,
                                       std::span<const uint32_t> AGroupes,
                                       TypeOptionOperationTableau AOption);
};
