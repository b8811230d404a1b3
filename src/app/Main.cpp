#include "app/ApplicationTav.h"
#include "calc/Calc.h"
#include "core/Core.h"
#include "core/application/PompeMessagesQt.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/MessageSimple.h"
#include "core/options/Options.h"
#include "core/socle/ChaineRessource.h"
#include "core/systeme/LigneDeCommande.h"
#include "data/Data.h"
#include "queries/Queries.h"
#include "school/School.h"
#include "school/base/RegistreRequetesDessus.h"
#include "school/options/OptionsDizudo.h"
#include "services/Services.h"
#include "stored/Stored.h"
#include "users/Users.h"
#include "verify/Verify.h"

#include <QStringList>
#include <cstdio>
#include <memory>

namespace {

void Ecrire(const QString &ATexte) {
    std::fputs((ATexte + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// Without windows, the user's messages go to the standard error.
void InstallerMessagesSurErreurStandard() {
    const auto afficher = [](bool AAfficher, const QString &AMessage, const QString &ATitre,
                             uint8_t, uint16_t, QObject *, uint8_t, uint8_t, uint8_t, uint8_t) {
        if (AAfficher)
            Ecrire(ATitre.isEmpty() ? AMessage : ATitre + QStringLiteral(" : ") + AMessage);
        return ReponseMessageOui;
    };
    const TPtr<IGestionMessageSimple> gestion(
        Creer<TGestionMessageSimpleCallback>(afficher, nullptr, false).get());
    const TPtr<IPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>(gestion).get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TPtr<IInterface>(pile.get()));
}

} // namespace

int main(int argc, char **argv) {
    InitialiserCore();
    InitialiserData();
    InitialiserSchool();
    InitialiserQueries();
    InitialiserStored();
    InitialiserCalc();
    InitialiserVerify();
    InitialiserServicesMetier();
    InitialiserUsers();
    // Every object the school base makes above its own layer must have its factory by now:
    // a base without one would hand a nil to a window.
    try {
        TRegistreRequetesDessus::Instance().VerifierCompletude();
    } catch (const Exception &e) {
        Ecrire(e.Message());
        return 1;
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    TLigneDeCommande::DefinirArguments(arguments);
    {
        TPompeMessagesQt pompe(argc, argv);
        InstallerMessagesSurErreurStandard();
        // The saved runtime options, once their question can be asked.
        ChargerOptionsCore();
        ChargerOptionsDizudo();
        TInstanceApplicationOrlek::DefinirApplication(
            std::make_unique<TApplicationTav>(CreerInformationApplicationTav(), nullptr));
        TInstanceApplicationOrlek::GetApplication()->Execute();
        // The application and the other singletons go while the pump still exists.
        FinaliserCore();
    }
    return CodeSortie();
}
