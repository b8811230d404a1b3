#pragma once

#include "core/application/ServiceOrlek.h"

#include <QStringList>
#include <functional>

// An idle service whose steps write their name into a journal and answer what the test
// planned (true when nothing is planned).
class TServiceTest : public TServiceOrlekNonReentrant {
public:
    TServiceTest(QStringList &AJournal, const QString &ANom, QList<bool> AReponses = {})
        : TServiceOrlekNonReentrant(true), FJournal(AJournal), FNom(ANom),
          FReponses(std::move(AReponses)) {}

    std::function<void()> Pendant;

    bool Executer() override {
        FJournal << FNom;
        if (Pendant) Pendant();
        return FReponses.isEmpty() ? true : FReponses.takeFirst();
    }

private:
    QStringList &FJournal;
    QString FNom;
    QList<bool> FReponses;
};

inline TPtr<IServiceOrlek> Enregistrer(const TPtr<TServiceTest> &AService,
                                       TypeDeclenchementServiceOrlek ADeclenchement,
                                       TypePrioriteServiceOrlek APriorite = psiIndifferent) {
    const TPtr<IServiceOrlek> s(AService.get());
    TServicesApplication::Ajouter(s, ADeclenchement, APriorite, true);
    return s;
}
