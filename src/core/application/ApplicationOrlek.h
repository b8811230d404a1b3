#pragma once

#include "core/socle/ClasseFinalisable.h"
#include "core/systeme/InformationApplication.h"

#include <QString>
#include <memory>

// The application object from which every program of the family descends. Execute runs
// Initialize, Run and Finalize; an exception of one phase goes to that phase's report
// instead of escaping. Each level's Initialize calls the inherited one first, then
// registers its services in the extension registry; each Finalize removes them first, then
// calls the inherited one. A level that acts once per process tests that
// FCompteurInitialisations is 1.
class TApplicationOrlek {
public:
    // Either argument may be empty. With an application identity, the identity, the
    // execution context (when given) and the special-folder resolver made from both are
    // registered; without one, nothing is (not even the context).
    TApplicationOrlek(const TPtr<IInformationApplication> &AInformationApplication,
                      const TPtr<IContexteExecution> &AContexteExecution);
    TApplicationOrlek(const TApplicationOrlek &) = delete;
    TApplicationOrlek &operator=(const TApplicationOrlek &) = delete;
    virtual ~TApplicationOrlek();

    // Lets no exception of the system's classes (nor any std::exception) escape.
    void Execute();

    // The exception's class name and its message.
    virtual void SignalerErreurInitialisation(const QString &AClasse, const QString &AMessage) = 0;
    virtual void SignalerErreurExecution(const QString &AClasse, const QString &AMessage) = 0;
    virtual void SignalerErreurFinalisation(const QString &AClasse, const QString &AMessage) = 0;
    virtual void AfficherAide(const QString &AIdentifiant);
    virtual QString TitreAide(const QString &AIdentifiant);

    virtual void Initialize();
    virtual void Run() = 0;
    virtual void Finalize();

    // The executable's file name without folder and extension.
    const QString &Nom() const { return FNom; }
    int32_t CompteurInitialisations() const { return FCompteurInitialisations; }

protected:
    QString FNom;
    int32_t FCompteurInitialisations = 0;
};

// The process's application instance.
class TInstanceApplicationOrlek : public TClasseFinalisable {
public:
    // The first instance wins: a later one is freed at once. The instance is freed at
    // program end.
    static void DefinirApplication(std::unique_ptr<TApplicationOrlek> AApplication);
    // Raises "Orlek : Application non initialisée" when none is stored.
    static TApplicationOrlek *GetApplication();
    static void Finaliser();

private:
    static TApplicationOrlek *FApplication;
};

// The base of the programs without windows: the three reports set the process's exit code to
// -500 (initialisation), -501 (run) and -502 (finalisation).
class TApplicationOrlekSansFenetre : public TApplicationOrlek {
public:
    using TApplicationOrlek::TApplicationOrlek;
    void SignalerErreurInitialisation(const QString &AClasse, const QString &AMessage) override;
    void SignalerErreurExecution(const QString &AClasse, const QString &AMessage) override;
    void SignalerErreurFinalisation(const QString &AClasse, const QString &AMessage) override;
};

// The exit code that main returns; 0 until something sets it.
int32_t CodeSortie();
void DefinirCodeSortie(int32_t ACode);

// Inside a catch block: the class name of the current exception (its system name for the
// system's exceptions, the C++ type otherwise) and its message.
void DecrireExceptionCourante(QString &AClasse, QString &AMessage);
