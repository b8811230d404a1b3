#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceRencontre.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>

class TEquipesElevesDeSession;
class TEvaluateurRencontre;
class TXiRencontre;

// The only writer of the parent-teacher meetings. Subject and guardian rows go through their
// relation services. A placement refusal is a False answer that writes nothing; a missing
// row raises EExceptionArticleInexistant. The operations of one row or of the placement run
// in their caller's transaction; the others open one level.
class TServiceRencontreDirect : public TServiceDizudo, public IServiceRencontreDirect {
    TAV_INTERFACES(TServiceRencontreDirect, TServiceDizudo, IServiceRencontreDirect)
    TAV_CLASSE(TServiceRencontreDirect, TServiceDizudo)
public:
    TServiceRencontreDirect(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);
    ~TServiceRencontreDirect() override;

    static constexpr uint32_t PlaceNonPlacee = 1440;

    // The operations that would raise EErreurAnormale "routine non construite : <name>":
    // none is left.
    static QStringList OperationsNonConstruites();

    // No check, no relation row.
    void CreerSurModele(const TypeRencontre &ARencontre, uint32_t &ANumeroCree) override;
    // Unplaced, of the session's default duration; no subject or guardian row.
    void Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
               uint32_t &ANumeroCree) override;
    // An unplaced copy with the source's subject rows; guardians are not copied.
    void Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t &ANumeroCree) override;
    // At most one subject: every row of the meeting goes, shown subjects with them.
    void ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) override;
    TPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauRencontres,
                                           uint32_t ANumeroMatiere,
                                           TypeOptionOperationTableau AOption) override;
    // Missing meetings and meetings in another state are skipped.
    void Verrouiller(std::span<const uint32_t> ARencontres) override;
    void Deverrouiller(std::span<const uint32_t> ARencontres) override;
    // "durée nulle" for 0 before any change; missing meetings are skipped, not refused.
    void ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,
                        TCardinalDynArray &ARefusees,
                        const TypeOptionsPoseRencontre &AOptions) override;
    // ADuree 0 keeps the meeting's; AForcer is not consulted. Moving makes room first, both in
    // one transaction level.
    bool Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                bool AForcer, const TypeOptionsPoseRencontre &AOptions) override;
    // Unplaces the placed meetings of the same teacher or guardian in the way, ascending; a
    // locked one refuses unless AForcerVerrous. Does not move the meeting itself.
    bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                    bool AForcerVerrous) override;
    void ModifierVoeuEleveEtValidation(uint32_t ANumeroRencontre,
                                       TypeVoeuRencontre AVoeuEleve) override;
    void ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) override;
    TPtr<IResultat> ModifierVoeuEleveEtValidationTableau(
        std::span<const uint32_t> ATableauRencontres, TypeVoeuRencontre AVoeuEleve,
        uint32_t ANumeroSessionRencontre, TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierValidationVoeuEleveTableau(std::span<const uint32_t> ATableauRencontres,
                                                       bool AEstDefinitif,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierVoeuProfesseurEtValidation(uint32_t ANumeroRencontre,
                                            TypeVoeuRencontre AVoeuProfesseur) override;
    void ModifierVoeuProfesseur(uint32_t ANumeroRencontre,
                                TypeVoeuRencontre AVoeuProfesseur) override;
    TPtr<IResultat> ModifierVoeuProfesseurEtValidationTableau(
        std::span<const uint32_t> ATableauRencontres, TypeVoeuRencontre AVoeuProfesseur,
        uint32_t ANumeroSessionRencontre, TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierValidationVoeuProfTableau(std::span<const uint32_t> ATableauRencontres,
                                                      bool AEstDefinitif,
                                                      TypeOptionOperationTableau AOption) override;
    // These two do nothing for a missing meeting.
    void ModifierValidationVoeuEleve(uint32_t ANumeroRencontre, bool AEstDefinitif) override;
    void ModifierValidationVoeuProf(uint32_t ANumeroRencontre, bool AEstDefinitif) override;
    // False also forgets whether it took place; the meeting stays placed.
    void ModifierEstIndispensable(uint32_t ANumeroRencontre, bool AEstIndispensable) override;
    void ModifierAEuLieu(uint32_t ANumeroRencontre, Type3Etats AAEuLieu) override;
    TPtr<IResultat> ModifierAEuLieuTableau(std::span<const uint32_t> ATableauRencontres,
                                           Type3Etats AAEuLieu,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierCreationManuelle(uint32_t ANumeroRencontre, bool ACreationManuelle) override;
    // One shown subject on every row; the empty subject and 0 show the natural subjects again.
    void ModifierMatiereUtilisateur(uint32_t ANumeroRencontre,
                                    uint32_t ANumeroMatiereUtilisateur) override;
    TPtr<IResultat> ModifierMatiereUtilisateurTableau(std::span<const uint32_t> ATableauRencontres,
                                                      uint32_t ANumeroMatiereUtilisateur,
                                                      TypeOptionOperationTableau AOption) override;
    // The subjects shown, ascending, one per row, with carrier rows made or dropped to fit;
    // rows left over are hidden.
    void
    ModifierMatieresUtilisateur(uint32_t ANumeroRencontre,
                                std::span<const uint32_t> AMatieresUtilisateurs,
                                std::span<const uint32_t> AMatieresUtilisateursAConserver) override;
    TPtr<IResultat>
    ModifierMatieresUtilisateurTableau(std::span<const uint32_t> ATableauRencontres,
                                       std::span<const uint32_t> AMatieresUtilisateur,
                                       std::span<const uint32_t> AMatieresUtilisateursAConserver,
                                       TypeOptionOperationTableau AOption) override;
    void RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve, uint32_t ANumeroAncienResponsable,
                                          uint32_t ANumeroNouveauResponsable) override;
    void RemplacerResponsableDeRencontre(uint32_t ANumeroRencontre,
                                         uint32_t ANumeroAncienResponsable,
                                         uint32_t ANumeroNouveauResponsable) override;
    void MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                              uint32_t AChoixResponsable) override;
    void ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) override;
    void SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                              uint32_t ANumeroSession) override;
    void ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                             uint32_t ANumeroSession) override;
    void ActualiserDeSession(uint32_t ANumeroSession) override;
    // The placed meetings starting before the session or ending after it.
    void DepositionnerHorsSession(uint32_t ANumeroSession) override;
    void DepositionnerSession(uint32_t ANumeroSession) override;
    // Before the new start is written: each placed meeting shifts by the new start minus the
    // stored one.
    void RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) override;
    // Every meeting is checked before any row is touched.
    void Supprimer(std::span<const uint32_t> ANumerosRencontre) override;
    void SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre,
                                        uint32_t ANumeroResponsable) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRencontres,
                                     TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    SupprimerOuDetacherResponsableTableau(std::span<const uint32_t> ATableauRencontre,
                                          uint32_t ANumeroResponsable,
                                          TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    TXiRencontre &Rencontres() const;
    TEvaluateurRencontre &GetEvaluateurRencontre();
    // Placer unplacing, locked or not; its answer is not looked at.
    void DeposerRencontre(uint32_t ANumeroRencontre);
    // Not to be held when a side refuses it or both sides find it optional: then it forgets
    // whether it took place and leaves the grid.
    void ActualiserEstIndispensable(uint32_t ANumeroRencontre);
    // A placed meeting moved by ADecalage minutes, or unplaced when its people are hard
    // unavailable there or it would cross the next clock hour.
    void DecalerRencontre(uint32_t ANumeroRencontre, int64_t ADecalage);
    // The single operation on each element, in one transaction only under
    // OOT_AnnulerSiErreur, into a partial modification result over the meetings.
    TPtr<IResultat> ModifierChaque(const std::function<void(uint32_t)> &AElement,
                                   std::span<const uint32_t> ARencontres,
                                   TypeOptionOperationTableau AOption);
    // The class's meetings generated when it is in the session, else its pupils' deleted;
    // AEquipes, the session's teams when the whole session is refreshed, or nil.
    void ActualiserClasseDeSession(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                   TEquipesElevesDeSession *AEquipes);
    // The pupils with meetings in the session lose those, not made by hand, with a teacher
    // no longer in their team over the session's period.
    void SupprimerRencontresSansCoursDeSession(uint32_t ANumeroSession,
                                               TEquipesElevesDeSession &AEquipes);
    // Every meeting of the class's pupils in the session, and their legal guardians'
    // availability rows unless they come for another child.
    void SupprimerRencontresDeClasseDeSession(uint32_t ANumeroClasse, uint32_t ANumeroSession);
    void SupprimerRencontresDEleveDeSession(uint32_t ANumeroEleve, uint32_t ANumeroSession);

    std::unique_ptr<TEvaluateurRencontre> FEvaluateur;
};
