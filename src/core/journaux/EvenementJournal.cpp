/*
 * Turns a journal entry's XML element back into an event object, for declared classes only, and
 * gives the text to show. Class names are stored and looked up in upper case under a mutex, so
 * declaring and reading may happen on different threads.
 */
#include "core/journaux/EvenementJournal.h"

#include "core/objets/MetaInfo.h"
#include "core/socle/Exceptions.h"
#include "core/xml/XMLUtils.h"

#include <QSet>

#include <mutex>

namespace {

// Upper-cased, as the registry keys its names.
struct TClassesEvenements {
    std::mutex Verrou;
    QSet<QString> Noms;
};

// The function-local static is built at the first call, so a class can be declared even during
// another source file's static initialisation.
TClassesEvenements &Classes() {
    static TClassesEvenements c;
    return c;
}

} // namespace

void DeclarerClasseEvenementJournal(TClass AClasse) {
    TClassesEvenements &c = Classes();
    const std::lock_guard<std::mutex> verrou(c.Verrou);
    c.Noms.insert(AClasse->ClassName().toUpper());
}

bool EstClasseEvenementJournal(const QString &ANomMetaInfo) {
    TClassesEvenements &c = Classes();
    const std::lock_guard<std::mutex> verrou(c.Verrou);
    return c.Noms.contains(ANomMetaInfo.toUpper());
}

TPtr<IEvenementJournal> LireEvenementJournal(const TPtr<INoeudXml> &AEntree) {
    if (!AEntree || !EstClasseEvenementJournal(LireAttribut(AEntree, QStringLiteral("metainfo"))))
        return {};
    try {
        return Interroger<IEvenementJournal>(TFSSerialisationXml::DeserialiserDepuisXml(AEntree));
    } catch (...) {
        // What is not rethrown here ends as an empty result, and MessageEntreeJournal falls back
        // on the attribute.
        RelancerSiGrave();
        return {};
    }
}

QString MessageEntreeJournal(const TPtr<INoeudXml> &AEntree) {
    if (const TPtr<IEvenementJournal> e = LireEvenementJournal(AEntree)) return e->GetMessage();
    return LireAttribut(AEntree, QStringLiteral("MESSAGE"));
}
