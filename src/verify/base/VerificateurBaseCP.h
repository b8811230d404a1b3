#pragma once

#include "data/verification/VerificateurBase.h"

#include <QHash>
#include <QString>

#include <memory>

class TCustomXi;

// The class name of the table an entry of the verifier list verifies: TXi<entity> by default,
// else T<the entry's table>.
QString NomTableVerifiee(const QString &AParDefaut, const QString &ATable);

// The base verifier every program of the family shares: it registers the verifiers of the
// ten common tables, each over the base's table of that class or of a class derived from it
// (the school's header, letter, SMS and signature tables derive from the common ones).
class TVerificateurBaseCP : public TVerificateurBase {
    TAV_CLASSE(TVerificateurBaseCP, TVerificateurBase)
public:
    // The verifier keeps ABase for its whole life.
    TVerificateurBaseCP(std::unique_ptr<IBaseVerifiee> ABase, uint8_t AFlags,
                        bool AVerifierFinLecture,
                        const TPtr<IJournalErreursVerification> &AJournal);

    void AjouterVerificateursTables() override;

    // The base's first table, in its order, whose class or one of its ancestors is named
    // ANomClasse; nil when none.
    TCustomXi *TableDeClasse(const QString &ANomClasse);

protected:
    // A verifier of class V, initialised at once, over the table of ANomClasse; none when
    // the base has no such table.
    template <class V> void EnregistrerVerificateur(const QString &ANomClasse) {
        TCustomXi *table = TableDeClasse(ANomClasse);
        if (!table) return;
        AjouterVerificateurTable(
            TPtr<TVerificateurTable>(Creer<V>(Base()->BaseVerifiee(), table, true).get()));
    }

private:
    std::unique_ptr<IBaseVerifiee> FBaseDetenue;
    QHash<QString, TCustomXi *> FTablesParClasse;
};
