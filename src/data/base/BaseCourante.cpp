/*
 * Holds the process-wide array of open bases and the current number, which
 * TStockageNumeroBaseCourante switches and restores.
 */
#include "data/base/BaseCourante.h"

namespace {
uint32_t GNumeroBaseCourante = 0;
}

std::vector<TBaseXi *> &BasesOuvertes() {
    static std::vector<TBaseXi *> bases;
    return bases;
}

uint32_t NumeroBaseCourante() { return GNumeroBaseCourante; }

void SetNumeroBaseCourante(uint32_t ANumero) { GNumeroBaseCourante = ANumero; }

TBaseXi *BaseDeNumero(uint32_t ANumero) {
    const std::vector<TBaseXi *> &bases = BasesOuvertes();
    // The array may be shorter than the number asked for; that reads as no open base.
    return ANumero < bases.size() ? bases[ANumero] : nullptr;
}

TBaseXi *BaseCourante() { return BaseDeNumero(GNumeroBaseCourante); }

TStockageNumeroBaseCourante::~TStockageNumeroBaseCourante() {
    // The front is the number kept by the first Add, so nested switches unwind in one step.
    if (!FNumeros.empty()) GNumeroBaseCourante = FNumeros.front();
}

void TStockageNumeroBaseCourante::Add(uint32_t ANumero) {
    FNumeros.push_back(GNumeroBaseCourante);
    GNumeroBaseCourante = ANumero;
}

bool TStockageNumeroBaseCourante::Extraire() {
    if (FNumeros.empty()) return false;
    GNumeroBaseCourante = FNumeros.back();
    FNumeros.pop_back();
    return true;
}
