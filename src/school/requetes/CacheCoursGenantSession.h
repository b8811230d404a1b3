#pragma once

#include "core/conteneurs/Mapping.h"
#include "data/transactions/ObjetTransactionnel.h"

#include <compare>
#include <cstdint>
#include <memory>

// Whether a course hinders a council session, one answer per (session, course), as the
// session queries last computed it. It is declared to no store: a change or a rollback of
// councils, convocations, course resources or courses leaves it stale until Vider. Every
// service that changes councils, convocations or relations must therefore ask the
// calculation-cache manager to empty it (TRequetesSessionsConseil::ViderCache).
class TCacheCoursGenantSession : public TObjetTransactionnel {
public:
    struct TypeNumerosSessionCours {
        uint32_t NoSession = 0;
        uint32_t NoCours = 0;
        static constexpr TypeNumerosSessionCours Create(uint32_t ANoSession, uint32_t ANoCours) {
            return {ANoSession, ANoCours};
        }
        // By session, then course.
        friend constexpr auto operator<=>(const TypeNumerosSessionCours &,
                                          const TypeNumerosSessionCours &) = default;
    };

    TCacheCoursGenantSession();

    // False when the pair holds no answer.
    bool Chercher(uint32_t ASession, uint32_t ACours, bool &AGenant) const {
        return FReponses.TryGetValue(TypeNumerosSessionCours{ASession, ACours}, AGenant);
    }
    void Stocker(uint32_t ASession, uint32_t ACours, bool AGenant) {
        FReponses.SetValue(TypeNumerosSessionCours{ASession, ACours}, AGenant);
    }
    int32_t Nombre() const { return FReponses.Count(); }

    void Reinitialiser() override { FReponses.Clear(); }
    void Vider() override { FReponses.Clear(); }
    void Assign(const TObjetTransactionnel &ASource) override;

protected:
    std::unique_ptr<TObjetTransactionnel> CreerInstance() const override;

private:
    TMapping<TypeNumerosSessionCours, bool> FReponses;
};
