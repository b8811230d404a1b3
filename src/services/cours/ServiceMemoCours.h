#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include "core/conteneurs/CardinalDomaine.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The memos of courses: one memo per distinct text of a course (Affecter merges the weeks of
// the same text), memos trimmed to the weeks the course takes place, moved or copied when
// courses are split, merged or replaced. Every change runs in one base transaction, nested in
// the caller's.
class TServiceMemoCours : public TServiceDizudo, public IServiceMemoCours {
    TAV_INTERFACES(TServiceMemoCours, TServiceDizudo, IServiceMemoCours)
    TAV_CLASSE(TServiceMemoCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Affecter(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                  const QString &ALibelle) override;
    // Course 0 does nothing.
    void Enlever(uint32_t ANumeroCours, const TypeDomaine &ADomaine) override;
    // Affecter on each element when ALibelle is not empty, Enlever when it is. Not in the
    // described interface: its (number, weeks) pairs have no described form.
    TPtr<IResultat> AffecterEnleverTableau(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                           const QString &ALibelle,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                           TypeOptionOperationTableau AOption);
    // An empty DomaineCours deletes every memo of the course.
    void CorrigerDomainesPourCours(uint32_t ANumeroCours) override;
    void SupprimerDeCours(uint32_t ANumeroCours) override;
    // The final course receives each memo's own weeks within ADomaineFinal; nothing checks
    // that they are its weeks. Not merged by text.
    void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
        uint32_t ANumeroCoursInitial, const TypeDomaine &ADomaineInitial,
        uint32_t ANumeroCoursFinal, const TypeDomaine &ADomaineFinal) override;
    void CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
        uint32_t ANumeroCoursInitial, const TypeDomaine &ADomaineInitial,
        uint32_t ANumeroCoursFinal, const TypeDomaine &ADomaineFinal) override;
    // One memo per text on its domain within ADomaineFinal; EArgumentInvalide "Mémos
    // incomplets à transférer" when the counts differ.
    void Remplacer(uint32_t ANumeroCoursFinal, const TypeDomaine &ADomaineFinal,
                   std::span<const QString> ALibelles,
                   std::span<const TypeDomaine> ADomaines) override;

protected:
    void DefinirProxies() override;

private:
    void Creer(const QString &ALibelle, uint32_t ACours, TypeDomaine ADomaine);
    void ChangerDomaine(uint32_t AMemo, TypeDomaine ADomaine);
    void Supprimer(uint32_t AMemo);
    void FusionnerParLibelle(uint32_t ACours);
    void Deplacer(uint32_t AInitial, TypeDomaine ADomaineInitial, uint32_t AFinal,
                  TypeDomaine ADomaineFinal, bool ADeplacer);
};
