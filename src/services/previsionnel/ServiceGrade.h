#pragma once

// The teachers' grades. The predefined grades keep their label and stay; the user's can be
// renamed and deleted, their teachers then left without a grade.

#include "services/socle/ServiceDizudo.h"

#include "school/etablissement/Grade.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

#define TAV_METHODES_IServiceGrade(METHODE)                                                        \
    METHODE(void, CreerSurModele, (VAR, TypeGrade, AGrade), (SORTIE, uint32_t, ANumeroCree))       \
    METHODE(void, Creer, (CONST, QString, ALibelle), (SORTIE, uint32_t, ANumeroCree))              \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroGrade), (CONST, QString, ALibelle))   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroGrade))
TAV_INTERFACE_DECRITE(IServiceGrade, IInterface, "{4559FC78-6178-47AA-8370-1CB7BBB8857F}",
                      TAV_METHODES_IServiceGrade)

class TServiceGrade : public TServiceDizudo, public IServiceGrade {
    TAV_INTERFACES(TServiceGrade, TServiceDizudo, IServiceGrade)
    TAV_CLASSE(TServiceGrade, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeGrade &AGrade, uint32_t &ANumeroCree) override;
    // Always a user grade; a label taken is the table's unique-key refusal.
    void Creer(const QString &ALibelle, uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroGrade, const QString &ALibelle) override;
    // All or nothing: the grade's teachers lose it first. No teacher service exists yet, so
    // their rows are written through their table.
    void Supprimer(uint32_t ANumeroGrade) override;

protected:
    void DefinirProxies() override;
};
