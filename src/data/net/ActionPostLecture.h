#pragma once

#include "core/services/Resultat.h"

#include <cstdint>

class TBaseXi;

// Work left for after an article read from a file is created: a conversion (or an
// operation of the action) arms it for the article being converted; the reader resets
// it before each article and runs it once the article exists.
class TActionPostLectureArticle {
public:
    explicit TActionPostLectureArticle(TBaseXi *ABaseXi) : FBaseXi(ABaseXi) {}
    virtual ~TActionPostLectureArticle() = default;

    virtual void Init() { FArme = false; }
    void Armer() { FArme = true; }
    void Activer() { Armer(); }
    bool EstArme() const { return FArme; }
    // Executer when armed, else the result emptied.
    void DoExecuter(TPtr<IErreur> &AErreurs, uint32_t ANumero);
    TBaseXi *BaseXi() const { return FBaseXi; }

protected:
    virtual void Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) = 0;

private:
    TBaseXi *FBaseXi;
    bool FArme = false;
};
