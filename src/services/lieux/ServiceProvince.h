#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/lieux/Province.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The provinces. A name is required: trimmed of blanks and control characters it must not be
// empty (EExceptionValeurObligatoire "Le nom de la province doit être renseigné"), and it is
// stored as given. The table keeps a code and a name once; its refusal becomes
// EExceptionDoublon "La province %s de code %s existe déjà". The deletion clears the province
// from every contact-details row first, in one transaction; the array deletion holds one
// transaction under OOT_AnnulerSiErreur only and counts each success.
#define TAV_METHODES_IServiceProvince(METHODE)                                                     \
    METHODE(void, Creer, (CONST, QString, ACode), (CONST, QString, ALibelle),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroProvince), (VAR, TypeProvince, AProvince))   \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroProvince),                            \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ModifierCode, (ENTREE, uint32_t, ANumeroProvince), (CONST, QString, ACode))      \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroProvince))                                  \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauProvinces),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceProvince, IInterface, "{61D3A8F0-4B27-4E9C-8A15-D7C02E9B3F46}",
                      TAV_METHODES_IServiceProvince)

class TServiceProvince : public TServiceDizudo, public IServiceProvince {
    TAV_INTERFACES(TServiceProvince, TServiceDizudo, IServiceProvince)
    TAV_CLASSE(TServiceProvince, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(const QString &ACode, const QString &ALibelle, uint32_t &ANumeroCree) override;
    // A copy of AProvince, given the stored identifier, is written whole.
    void Modifier(uint32_t ANumeroProvince, TypeProvince &AProvince) override;
    void ModifierLibelle(uint32_t ANumeroProvince, const QString &ALibelle) override;
    void ModifierCode(uint32_t ANumeroProvince, const QString &ACode) override;
    void Supprimer(uint32_t ANumeroProvince) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProvinces,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // The write F, a unique-key refusal turned into the duplicate's message under ATitre.
    template <class F> void Ecrire(const TypeProvince &AProvince, const QString &ATitre, F AEcrire);
};
