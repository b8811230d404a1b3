#pragma once

// The part of a fake direct meeting service that a test does not look at: every operation but
// the five placement ones writes one line "Operation a b ..." (the numbers it was given, an
// array as its size) and answers Resultat for an operation over an array, ProchainNumero
// for a creation. A test derives from it and writes the placement operations it needs.

#include "calc/contrats/ServiceRencontre.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

class TRencontreDirectEssai : public IServiceRencontreDirect {
public:
    QStringList AutresAppels;
    TPtr<IResultat> Resultat;
    uint32_t ProchainNumero = 1;

    void CreerSurModele(const TypeRencontre &ARencontre, uint32_t &ANumeroCree) override {
        Noter(u"CreerSurModele", ARencontre.NumeroEleve);
        ANumeroCree = ProchainNumero++;
    }
    void Creer(uint32_t ASession, uint32_t AEleve, uint32_t AProf, uint32_t &ANumeroCree) override {
        Noter(u"Creer", ASession, AEleve, AProf);
        ANumeroCree = ProchainNumero++;
    }
    void Dupliquer(uint32_t ASrc, uint32_t &ANumeroCree) override {
        Noter(u"Dupliquer", ASrc);
        ANumeroCree = ProchainNumero++;
    }
    void ModifierMatiere(uint32_t AR, uint32_t AM) override { Noter(u"ModifierMatiere", AR, AM); }
    TPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> AT, uint32_t AM,
                                           TypeOptionOperationTableau AO) override {
        return Tableau(u"ModifierMatiereTableau", AT, AM, AO);
    }
    void ModifierVoeuEleveEtValidation(uint32_t AR, TypeVoeuRencontre AV) override {
        Noter(u"ModifierVoeuEleveEtValidation", AR, AV);
    }
    void ModifierVoeuEleve(uint32_t AR, TypeVoeuRencontre AV) override {
        Noter(u"ModifierVoeuEleve", AR, AV);
    }
    TPtr<IResultat> ModifierVoeuEleveEtValidationTableau(std::span<const uint32_t> AT,
                                                         TypeVoeuRencontre AV, uint32_t AS,
                                                         TypeOptionOperationTableau AO) override {
        return Tableau(u"ModifierVoeuEleveEtValidationTableau", AT, AV, AS, AO);
    }
    TPtr<IResultat> ModifierValidationVoeuEleveTableau(std::span<const uint32_t> AT, bool AD,
                                                       TypeOptionOperationTableau AO) override {
        return Tableau(u"ModifierValidationVoeuEleveTableau", AT, AD, AO);
    }
    void ModifierVoeuProfesseurEtValidation(uint32_t AR, TypeVoeuRencontre AV) override {
        Noter(u"ModifierVoeuProfesseurEtValidation", AR, AV);
    }
    void ModifierVoeuProfesseur(uint32_t AR, TypeVoeuRencontre AV) override {
        Noter(u"ModifierVoeuProfesseur", AR, AV);
    }
    TPtr<IResultat>
    ModifierVoeuProfesseurEtValidationTableau(std::span<const uint32_t> AT, TypeVoeuRencontre AV,
                                              uint32_t AS, TypeOptionOperationTableau AO) override {
        return Tableau(u"ModifierVoeuProfesseurEtValidationTableau", AT, AV, AS, AO);
    }
    TPtr<IResultat> ModifierValidationVoeuProfTableau(std::span<const uint32_t> AT, bool AD,
                                                      TypeOptionOperationTableau AO) override {
        return Tableau(u"ModifierValidationVoeuProfTableau", AT, AD, AO);
    }
    void ModifierValidationVoeuEleve(uint32_t AR, bool AD) override {
        Noter(u"ModifierValidationVoeuEleve", AR, AD);
    }
    void ModifierValidationVoeuProf(uint32_t AR, bool AD) override {
        Noter(u"ModifierValidationVoeuProf", AR, AD);
    }
    void ModifierEstIndispensable(uint32_t AR, bool AI) override {
        Noter(u"ModifierEstIndispensable", AR, AI);
    }
    void ModifierAEuLieu(uint32_t AR, Type3Etats AE) override { Noter(u"ModifierAEuLieu", AR, AE); }
    TPtr<IResultat> ModifierAEuLieuTableau(std::span<const uint32_t> AT, Type3Etats AE,
                                           TypeOptionOperationTableau AO) override {
        return Tableau(u"ModifierAEuLieuTableau", AT, AE, AO);
    }
    void ModifierCreationManuelle(uint32_t AR, bool AC) override {
        Noter(u"ModifierCreationManuelle", AR, AC);
    }
    void ModifierMatiereUtilisateur(uint32_t AR, uint32_t AM) override {
        Noter(u"ModifierMatiereUtilisateur", AR, AM);
    }
    TPtr<IResultat> ModifierMatiereUtilisateurTableau(std::span<const uint32_t> AT, uint32_t AM,
                                                      TypeOptionOperationTableau AO) override {
        return Tableau(u"ModifierMatiereUtilisateurTableau", AT, AM, AO);
    }
    void ModifierMatieresUtilisateur(uint32_t AR, std::span<const uint32_t> AM,
                                     std::span<const uint32_t> AC) override {
        Noter(u"ModifierMatieresUtilisateur", AR, AM.size(), AC.size());
    }
    TPtr<IResultat> ModifierMatieresUtilisateurTableau(std::span<const uint32_t> AT,
                                                       std::span<const uint32_t> AM,
                                                       std::span<const uint32_t> AC,
                                                       TypeOptionOperationTableau AO) override {
        return Tableau(u"ModifierMatieresUtilisateurTableau", AT, AM.size(), AC.size(), AO);
    }
    void RemplacerResponsableAVenirDEleve(uint32_t AE, uint32_t AA, uint32_t AN) override {
        Noter(u"RemplacerResponsableAVenirDEleve", AE, AA, AN);
    }
    void RemplacerResponsableDeRencontre(uint32_t AR, uint32_t AA, uint32_t AN) override {
        Noter(u"RemplacerResponsableDeRencontre", AR, AA, AN);
    }
    void MAJDElevePourSession(uint32_t AE, uint32_t AS, uint32_t AC) override {
        Noter(u"MAJDElevePourSession", AE, AS, AC);
    }
    void ActualiserDeClassePourSession(uint32_t AC, uint32_t AS) override {
        Noter(u"ActualiserDeClassePourSession", AC, AS);
    }
    void SeparerResponsablesDElevePourSession(uint32_t AE, uint32_t AS) override {
        Noter(u"SeparerResponsablesDElevePourSession", AE, AS);
    }
    void ReunirResponsablesDElevePourSession(uint32_t AE, uint32_t AS) override {
        Noter(u"ReunirResponsablesDElevePourSession", AE, AS);
    }
    void ActualiserDeSession(uint32_t AS) override { Noter(u"ActualiserDeSession", AS); }
    void DepositionnerHorsSession(uint32_t AS) override { Noter(u"DepositionnerHorsSession", AS); }
    void DepositionnerSession(uint32_t AS) override { Noter(u"DepositionnerSession", AS); }
    void RecalerPlaceApresModifDebutSession(uint32_t AS, uint32_t AD) override {
        Noter(u"RecalerPlaceApresModifDebutSession", AS, AD);
    }
    void Supprimer(std::span<const uint32_t> AR) override { Noter(u"Supprimer", AR.size()); }
    void SupprimerOuDetacherResponsable(uint32_t AR, uint32_t AResp) override {
        Noter(u"SupprimerOuDetacherResponsable", AR, AResp);
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AT,
                                     TypeOptionOperationTableau AO) override {
        return Tableau(u"SupprimerTableau", AT, AO);
    }
    TPtr<IResultat> SupprimerOuDetacherResponsableTableau(std::span<const uint32_t> AT,
                                                          uint32_t AResp,
                                                          TypeOptionOperationTableau AO) override {
        return Tableau(u"SupprimerOuDetacherResponsableTableau", AT, AResp, AO);
    }

protected:
    ~TRencontreDirectEssai() = default;

private:
    template <class... A> void Noter(const char16_t *AOperation, A... AValeurs) {
        QString ligne = QString::fromUtf16(AOperation);
        ((ligne += QLatin1Char(' ') + QString::number(uint64_t(AValeurs))), ...);
        AutresAppels.append(ligne);
    }
    template <class... A>
    TPtr<IResultat> Tableau(const char16_t *AOperation, std::span<const uint32_t> AT,
                            A... AValeurs) {
        Noter(AOperation, AT.size(), AValeurs...);
        return Resultat;
    }
};
